#pragma once
// A progress bar: the rounded, touch-swallowing `bg` and the bar `progress`
// inset by 6, which grows and shrinks from its left edge.
#include <string>

#include "engine/anim/Tweens.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"

namespace app {

class App;

class SoundBar : public eng::Group {
 public:
  SoundBar(App& app, double width, double height, const std::string& bgColorId = "soundBarBg",
           const std::string& barColorId = "soundBar");

  double W = 0;  // the full bar width

  // percent: kept within 0..100; over 300 ms (out-expo), or at once.
  void setValue(double percent, bool instant = false);

  eng::Rect& bg() const { return *bg_; }
  eng::Rect& progress() const { return *progress_; }

 private:
  App& app_;
  eng::Rect* bg_;
  eng::Rect* progress_;
  eng::TweenHandle tween_;
};

}  // namespace app
