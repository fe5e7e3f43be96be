/*
 * Flips a flag on each tap and shows it as the dot's opacity; the nearly invisible rectangle
 * behind the dot takes taps over the whole box. A setActive() call from code does not report to
 * the owner.
 */
#include "view/ui/cont/SwitchDot.h"

#include <algorithm>

#include "run/App.h"
#include "view/ui/UiKit.h"

namespace app {

SwitchDot::SwitchDot(App& app, double width, double height, const std::string& colorId, OnToggle onToggle,
                     bool noDim)
    : onToggle_(std::move(onToggle)), noDim_(noDim), d_(std::min(width, height)) {
  auto bg = std::make_unique<eng::Rect>(width, height);
  bg->alpha = 0.01;
  bg_ = &insert(std::move(bg), "bg");
  auto dot = std::make_unique<eng::Rect>(d_, d_, d_ / 2);
  dot->fill = uikit::colorPaint(app, colorId);
  dot->x = (width - d_) / 2;
  dot->y = (height - d_) / 2;
  dot_ = &insert(std::move(dot), "dot");
  bg_->onTap = eng::live(this, [](SwitchDot& s, const eng::TapEvent&) {
    s.setActive(!s.on_);
    if (s.onToggle_) {
      // Called through a copy, so the callable outlives a handler that removes this switch.
      auto cb = s.onToggle_;
      cb(s.on_);
    }
    return true;
  });
}

void SwitchDot::setActive(const Value& flag) {
  if (!flag.is_boolean()) return;
  on_ = flag.get<bool>();
  if (!noDim_) dot_->alpha = on_ ? 1 : 0.2;
  markDirty();
}

}  // namespace app
