#pragma once
// Small coloured squares that burst endlessly from the middle of an area and
// fade on the way out (the rune card). Each spark starts again from the
// middle when it arrives, until destroy() or the group goes.
#include <string>
#include <vector>

#include "engine/anim/Tweens.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"

namespace app {

class App;

class FlyingSparks : public eng::Group {
 public:
  FlyingSparks(App& app, double width, double height, int count, const std::string& colorId = "red");

  struct Spark {
    eng::Weak<eng::Rect> obj;
    double xPos = 0, yPos = 0, time = 0, delay = 0;  // this round's target and timing
    eng::TweenHandle tween;
  };

  double _W, _H;
  std::vector<Spark> items;

  eng::Rect& bg() const { return *bg_; }
  eng::Group& cont() const { return *cont_; }
  // Stops every spark where it is; none moves again.
  void destroy();

 private:
  void place(size_t i);
  App& app_;
  eng::Rect* bg_;
  eng::Group* cont_;
  bool grows_;  // an iPad keeps the sparks' scale
};

}  // namespace app
