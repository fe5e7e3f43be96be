#pragma once
// The tick that pops up when a good goes into the basket: it swells to 3
// over 700 ms, then shrinks back to 1 while it fades and falls off the
// bottom edge over 1300 ms, and then removes itself (2000 ms in all) and
// lets the engine drop its caches (GC). It takes no touches.
#include "engine/anim/Tweens.h"
#include "engine/display/Group.h"
#include "engine/display/Picture.h"
#include "engine/display/Shapes.h"

namespace app {

class App;

class BuyAnimation : public eng::Group {
 public:
  static constexpr const char* kPicture = "data/img/icons/good.png";
  static constexpr double kSwellMs = 700, kFallMs = 1300;

  // Builds it and starts it; its owner puts it on the stage (see start()).
  explicit BuyAnimation(App& app);
  // A new one above everything in the overlay layer.
  static BuyAnimation& start(App& app);

  double boxW, boxH;
  eng::Rect& bg() const { return *bg_; }
  eng::Picture* img() const { return img_; }

 private:
  eng::DisplayObject& moving() const;
  void fall();
  void finish();
  App& app_;
  eng::Rect* bg_;
  eng::Picture* img_ = nullptr;
  eng::TweenHandle tween_;
};

}  // namespace app
