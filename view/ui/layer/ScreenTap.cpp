#include "view/ui/layer/ScreenTap.h"

#include "engine/host/Runtime.h"
#include "run/App.h"
#include "main/DisplayHelpers.h"
#include "view/ui/UiKit.h"

namespace app {

ScreenTap::ScreenTap(App& app, const std::vector<eng::DisplayObject*>& objects) : app_(app) {
  for (auto* o : objects)
    if (o) objects_.emplace_back(o);
  const Layout l = uikit::layoutOf(app);
  bg_ = &insert(std::make_unique<eng::Rect>(l.W, l.H), "bg_btn");
  bg_->fill = uikit::colorPaint(app, "black");
  bg_->isHitTestable = true;
  bg_->alpha = 0.1;
  // No drag or tap reaches what lies below the shade; a tap toggles.
  uikit::makeFoo(*bg_);
  setButton(*bg_, eng::live(this, [](ScreenTap& s, const Value&) { s.toggle(); }), nullptr);

  fade(0, 0.1, 100);
}

void ScreenTap::toggle() {
  shown_ = !shown_;
  if (shown_)
    fade(1, 0.7, 200);
  else
    fade(0, 0.1, 100);
}

void ScreenTap::fade(double alpha, double shade, double ms) {
  // A new fade replaces one still running, so a quick second tap wins.
  tweens_.clear();
  auto tween = [&](eng::DisplayObject& o, double a) {
    eng::TweenSpec spec;
    spec.set(eng::Prop::Alpha, a);
    spec.time = ms;
    tweens_.push_back(app_.rt.tweens.to(o, std::move(spec)));
  };
  // Objects destroyed since construction are skipped.
  for (auto& w : objects_)
    if (auto* o = w.get()) tween(*o, alpha);
  tween(*bg_, shade);
}

}  // namespace app
