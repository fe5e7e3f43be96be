/*
 * Stacks a faint background, the button and, if the picture loads, the mark on top, all placed
 * once in the constructor.
 */
#include "view/ui/panel/ShareControls.h"

#include "run/App.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/Button.h"

namespace app {

ShareControls::ShareControls(App& app, double width, const Value&, Action action) {
  constexpr double kH = 120;
  bg_ = &insert(std::make_unique<eng::Rect>(width, kH + 20), "bg");
  bg_->fill = uikit::gradientPaint(app, "txtsize");
  bg_->alpha = 0.01;
  btn_ = &insert(std::make_unique<Button>(app, "", width - 40, kH, "share", std::move(action)), "share_btn");
  btn_->x = btn_->y = 20;
  if (auto pic = uikit::pictureOrBlank(app, "data/img/socials/fb.png")) {
    // The mark fits the button with a margin, whatever the picture's own size.
    if (pic->height() > kH - 20) {
      // One factor for both sides keeps the proportions: a 400 by 200 picture gets 0.5 and becomes
      // 200 by 100. Smaller pictures aren't enlarged.
      const double k = (kH - 20) / pic->height();
      pic->setWidth(pic->width() * k);
      pic->setHeight(pic->height() * k);
    }
    auto& p = insert(std::move(pic), "share_img");
    // Centres on the button, not on the background, hence the offset of 20.
    p.x = 20 + (width - 40 - p.width()) / 2;
    p.y = 20 + (kH - p.height()) / 2;
  }
}

}  // namespace app
