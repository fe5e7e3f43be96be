/*
 * Inserts the button first and the two plates after it, so they draw over it; the button shares
 * its size and inset with the coloured one.
 */
#include "view/ui/panel/BackCorner.h"

#include <algorithm>

#include "run/App.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/Button.h"

namespace app {

BackCorner::BackCorner(App& app, double width, double height, Action action, const std::string& colorId) {
  const double m = height / 4;
  // At 200 by 100 the margin is 25 and the button 150 by 50; the clamp stops a width under half
  // the height from going negative.
  const double w = std::max(0.0, width - 2 * m), h = std::max(0.0, height - 2 * m);
  btn_ = &insert(std::make_unique<Button>(app, "<", w, h, "bottomButtonActive",
                                          [fn = std::move(action)](const Value&) {
                                            if (fn) fn("");
                                          }),
                 "back_btn");
  btn_->x = btn_->y = m;
  subBg_ = &insert(std::make_unique<eng::Rect>(width, height, m), "subBg");
  subBg_->fill = eng::Paint::solid({0.5, 0.5, 0.5, 1});
  subBg_->alpha = 0.2;
  bg_ = &insert(std::make_unique<eng::Rect>(w, h, w / 4), "bg");
  bg_->fill = uikit::colorPaint(app, colorId);
  bg_->alpha = 0.25;
  bg_->x = bg_->y = m;
}

}  // namespace app
