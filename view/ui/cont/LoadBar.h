#pragma once
// A loading bar: the grey rounded `subBg`, the faint track `bg` and the bar
// `bar` inset by a quarter of the height, which grows from its left edge.
#include <string>

#include "engine/anim/Tweens.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"

namespace app {

class App;

class LoadBar : public eng::Group {
 public:
  LoadBar(App& app, double width, double height = 1, const std::string& colorId = "loaderColor");

  // A fraction, or above 1 a percentage; kept within 0.001..1; over 1200 ms.
  void setValue(double value);

  eng::Rect& subBg() const { return *subBg_; }
  eng::Rect& bg() const { return *bg_; }
  eng::Rect& bar() const { return *bar_; }

 private:
  App& app_;
  eng::Rect* subBg_;
  eng::Rect* bg_;
  eng::Rect* bar_;
  eng::TweenHandle tween_;
};

}  // namespace app
