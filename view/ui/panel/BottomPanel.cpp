/*
 * Builds a fixed shade and a sheet as high as the screen, then opens and closes them by tweening
 * the sheet's y and the shade's alpha. The shade, the bar's back button and publishing all end in
 * close(), which goes through setPanel to move. The flag isOpen changes when a move starts, not
 * when it ends.
 */
#include "view/ui/panel/BottomPanel.h"

#include "controller/net/Facebook.h"
#include "controller/net/NetworkStatus.h"
#include "engine/host/Runtime.h"
#include "run/App.h"
#include "view/ui/UiKit.h"
#include "view/ui/cont/ScrollBox.h"
#include "view/ui/layer/BlackBox.h"
#include "view/ui/layer/ModalLayer.h"
#include "view/ui/panel/TwoButtonBar.h"
#include "view/ui/text/Image.h"
#include "view/ui/text/Text.h"

namespace app {

BottomPanel::BottomPanel(App& app, const Value& item, const Value&) : app_(app), item_(item) {
  const Layout l = uikit::layoutOf(app);
  boxW = l.getScreenW();
  boxH = l.getScreenH();
  auto close = eng::live(this, [](BottomPanel& p, const Value&) { p.close(); });

  shade_ = &insert(std::make_unique<BlackBox>(app, 0.5, "black", close), "blackBox");
  // The origin lies one screen below the visible top, so this offset makes the shade cover the
  // screen; it stays there and only fades.
  shade_->y = -boxH;
  shade_->alpha = 0;

  cont_ = &insert(std::make_unique<eng::Group>(), "cont");
  makeBg(app, *cont_, boxW, boxH, "bottomPanelBg", 0.99);
  auto& logo =
      cont_->insert(std::make_unique<Image>(app, "data/img/socials/fb.png", 0.6 * l.getContentW()), "logo");
  logo.x = (boxW - logo.width()) / 2;
  logo.y = l.getContentY();

  bar_ = &cont_->insert(std::make_unique<BackSubmit>(
                            app, boxW, eng::live(this, [](BottomPanel& p, const Value&) { p.publish(); }),
                            nullptr, close, nullptr),
                        "okCancel");
  // Leaves a fifth of the bar's height free below it: a bar 100 high on a screen 1000 high sits at
  // 880.
  bar_->y = boxH - 1.2 * bar_->height();

  const double top = logo.y + logo.height();
  // The list takes what is left between logo and bar; on a short screen that could be negative,
  // hence the clamp.
  list_ = &cont_->insert(std::make_unique<ScrollBox>(app, l.getContentW(), std::max(0.0, bar_->y - top)),
                         "scrollBox");
  list_->x = (boxW - l.getContentW()) / 2;
  list_->y = top;
  // An item that isn't an object gives two empty texts instead of a failed lookup.
  const bool isObj = item.is_object();
  list_->add(std::make_unique<Text>(app, isObj ? item.value("name", Value("")) : Value(""), l.getContentW(),
                                    "basicTextHeader", HAlign::Center),
             "head");
  list_->add(std::make_unique<Text>(app, isObj ? item.value("desc", Value("")) : Value(""), l.getContentW(),
                                    "basicText"),
             "desc");

  // Reports arrive for the whole run; they reach this panel only while it lives.
  if (app.Pinger)
    app.Pinger->ping(eng::live(this, [](BottomPanel& p, bool reachable) {
      if (reachable)
        p.bar_->enable();
      else
        p.bar_->disable();
    }));
}

// Without the network object nothing is posted, but the sheet still closes.
void BottomPanel::publish() {
  if (app_.FB) {
    app_.FB->init();
    app_.FB->postPhoto(item_);
  }
  close();
}

void BottomPanel::move(double contY, double contMs, double shadeAlpha) {
  eng::TweenSpec s;
  s.set(eng::Prop::Y, contY);
  s.time = contMs;
  slide_ = app_.rt.tweens.to(*cont_, s);
  eng::TweenSpec f;
  f.set(eng::Prop::Alpha, shadeAlpha);
  f.time = 100;
  fade_ = app_.rt.tweens.to(*shade_, f);
}

// "open" on an open sheet just runs the move again, and an unknown mode does nothing. A "switch"
// that closes takes 100 ms where "close" takes 400.
void BottomPanel::setPanel(const std::string& mode) {
  if (mode == "open" || (mode == "switch" && !isOpen)) {
    isOpen = true;
    move(-boxH, 400, 1);  // its own height: the sheet is as high as the screen
  } else if (mode == "close") {
    isOpen = false;
    move(0, 400, 0);
  } else if (mode == "switch") {
    isOpen = false;
    move(0, 100, 0);
  }
}

}  // namespace app
