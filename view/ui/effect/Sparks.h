#pragma once
// Sprite sparks that rise endlessly from the bottom edge of an area and fade
// in on the way up (the rune-throw screen's background). Each spark starts
// again from the bottom when it arrives, until destroy() or the group goes.
#include <vector>

#include "engine/anim/Tweens.h"
#include "engine/display/Group.h"
#include "engine/display/Picture.h"
#include "engine/display/Shapes.h"

namespace app {

class App;

class Sparks : public eng::Group {
 public:
  static constexpr const char* kSheet = "data/img/intro/rune.png";
  static constexpr const char* kFrames = "data/img/intro/rune.frames";

  Sparks(App& app, double width, double height, int count = 500);

  struct Spark {
    eng::Weak<eng::Picture> obj;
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
};

}  // namespace app
