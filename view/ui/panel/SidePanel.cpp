/*
 * Builds a tap area over the full screen, an optional shade strip and a scrolling menu, then
 * shifts the whole group between x 0 when open and one screen width to the right when closed.
 * setPanel picks the target and sets isOpen at once; slide does the moving, animated or immediate.
 */
#include "view/ui/panel/SidePanel.h"

#include "engine/host/Runtime.h"
#include "run/App.h"
#include "run/Navigation.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/Button.h"
#include "view/ui/cont/ScrollBox.h"

namespace app {

SidePanel::SidePanel(App& app, std::function<void()> onClosed) : app_(app), onClosed_(std::move(onClosed)) {
  const Layout l = uikit::layoutOf(app);
  boxW = l.getScreenW();
  boxH = l.getScreenH();
  sider = l.getContentHSpace();
  vSpace = l.getContentVSpace() / 2;
  panelW = l.getSiderW();
  menuW = panelW - 2 * sider;

  bgBtn_ = &insert(std::make_unique<eng::Rect>(boxW, boxH), "bgBtn");
  bgBtn_->alpha = 0.01;
  // A tap outside the menu closes the panel; the area is nearly invisible but spans the screen
  // behind the other children.
  bgBtn_->onTap = eng::live(this, [](SidePanel& p, const eng::TapEvent&) {
    p.setPanel("close");
    return true;
  });

  if (auto pic = uikit::pictureOrBlank(app, "data/img/shade.png")) {
    auto& shade = insert(std::move(pic), "shade");
    // Only its height stretches: the strip keeps its own width.
    shade.setHeight(boxH);
    // Puts the strip's right edge exactly on the panel's left edge.
    shade.x = SIDER_SPACER - shade.width();
    shade.isVisible = false;
  }

  bg_ = &insert(std::make_unique<eng::Rect>(panelW, boxH), "bg");
  bg_->fill = uikit::colorPaint(app, "sidePanelBg");
  bg_->alpha = 0.99;
  bg_->x = SIDER_SPACER;
  uikit::makeFoo(*bg_);

  content_ = &insert(std::make_unique<ScrollBox>(app, panelW, boxH - 30), "content");
  content_->x = SIDER_SPACER;
  // The menu handlers keep the app's pointer, not the panel's, because they use it after the close
  // call.
  App* a = &app;
  int n = 0;
  for (const char* label : {"Намазы", "О проекте"}) {
    content_->add(
        std::make_unique<Button>(app, label, menuW, std::nullopt, "menuRecord",
                                 // The screen changes even when the panel has gone.
                                 [a, closePanel = eng::live(this, &SidePanel::clickHandler)](const Value&) {
                                   closePanel();
                                   gotoScreen(*a, "lobby");
                                 }),
        "rec" + std::to_string(++n), true, vSpace);
  }
}

void SidePanel::slide(double toX, double ms, std::function<void()> done) {
  // A slide still running would go on writing x and pull the panel away from the new target, also
  // after an immediate move.
  slide_.cancel();
  if (ms <= 0) {
    x = toX;
    markDirty();
    // Without a duration the callback runs before slide returns, so nothing here touches the panel
    // after it.
    if (done) done();
    return;
  }
  eng::TweenSpec s;
  s.set(eng::Prop::X, toX);
  s.time = ms;
  s.onComplete = std::move(done);
  slide_ = app_.rt.tweens.to(*this, s);
}

void SidePanel::setPanel(const std::string& mode, bool instant) {
  const double t = instant ? 0 : 400;
  if (mode == "open" || (mode == "switch" && !isOpen)) {
    isOpen = true;
    slide(0, t, nullptr);
  } else if (mode == "close") {
    isOpen = false;
    // Run at once or by the panel's own slide, which ends with the panel.
    slide(boxW, t, [this] {
      // Only "close" reports to the creator; a "switch" that closes stays silent.
      if (onClosed_) onClosed_();
    });
  } else if (mode == "switch") {
    isOpen = false;
    // A quarter of the time: 100 ms, or still 0 when instant.
    slide(boxW, t / 4, nullptr);
  }
}

}  // namespace app
