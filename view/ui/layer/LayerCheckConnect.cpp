#include "view/ui/layer/LayerCheckConnect.h"

#include "engine/host/Runtime.h"
#include "run/App.h"
#include "main/Layout.h"
#include "run/Request.h"
#include "view/ui/UiKit.h"
#include "view/ui/content/Pic.h"
#include "view/ui/text/Text.h"

namespace app {

LayerCheckConnect::LayerCheckConnect(App& app, std::function<void()> onOnline, std::string identifier)
    : ModalLayer(app, "LayerCheckConnect"),
      onOnline_(std::move(onOnline)),
      identifier_(std::move(identifier)) {
  const Layout l = uikit::layoutOf(app);
  bg_ = &makeBg(app, *this, boxW, boxH, "blockWinBgColor", 1);
  onShadeTap(*bg_,
             eng::live(this, [](LayerCheckConnect& c) { c.app_.rt.clipboard->setText(c.identifier_); }));

  cont_ = &insert(std::make_unique<eng::Group>(), "cont");
  auto& img = cont_->insert(std::make_unique<Pic>(app, "data/img/icons/connect.png", 200), "img");
  img.setColor("gray");
  auto& txt = cont_->insert(
      std::make_unique<Text>(app, Value("Включите интернет"), l.getContentW(), "lobbyText", HAlign::Center),
      "txt");
  img.x = -img.width() / 2;
  txt.x = -txt.width() / 2;
  txt.y = img.height() + 60;
  cont_->x = boxW / 2;
  cont_->y = (boxH - cont_->height()) / 2;

  poll_ = app.rt.timers.every(
      1000, [this](int) { tick(); }, 0, lifeToken());
}

void LayerCheckConnect::tick() {
  // A tick during closing is ignored, so it cannot start a second removal.
  if (isClosing() || !isOnline(app_)) return;
  remove();
}

void LayerCheckConnect::remove() {
  // remove() does not test the network itself: whoever calls it sets off the callback, online or
  // not. Polling stops first, since nothing is left to wait for.
  poll_.cancel();
  close(0, [cb = onOnline_] {
    if (cb) cb();
  });
}

}  // namespace app
