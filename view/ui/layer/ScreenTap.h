#pragma once
// A full-screen switch: each tap on its shade `bg_btn` shows or hides a set
// of objects (shown: alpha 1 in 200 ms and the shade 0.7; hidden: alpha 0 in
// 100 ms and the shade 0.1). It starts hidden. The objects stay where they
// are; their creator places them above the switch.
#include <vector>

#include "engine/anim/Tweens.h"
#include "engine/core/Lifetime.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"

namespace app {

class App;

class ScreenTap : public eng::Group {
 public:
  ScreenTap(App& app, const std::vector<eng::DisplayObject*>& objects);

  bool shown() const { return shown_; }
  eng::Rect& bg_btn() const { return *bg_; }

 private:
  void toggle();
  void fade(double alpha, double shade, double ms);
  App& app_;
  bool shown_ = false;
  std::vector<eng::Weak<eng::DisplayObject>> objects_;
  eng::Rect* bg_;
  std::vector<eng::TweenHandle> tweens_;
};

}  // namespace app
