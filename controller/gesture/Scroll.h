#pragma once
// A drag-and-fling vertical scroller for a list that offers its content
// group (`cont`), its touch surface (`touchArea`), its visible height (`boxH`), the
// content's top for the bar (`startY`) and a scroll bar. The content follows
// the finger, runs on after release by as much as it was dragged at half the
// speed, and springs back to its rest or end position when it would leave
// them. Every touch on the surface is taken.
#include <functional>

#include "controller/tween/Easer.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Lifetime.h"
#include "engine/display/Group.h"

namespace app {

class RunContext;

class ScrollBar {
 public:
  virtual ~ScrollBar() = default;
  virtual void setPos(double percent) = 0;
};

// What a list offers the scroller.
class Scrollable {
 public:
  virtual ~Scrollable() = default;
  virtual eng::Group& cont() = 0;
  virtual eng::DisplayObject& touchArea() = 0;
  virtual double boxH() const = 0;
  virtual double startY() const = 0;
  virtual ScrollBar& scrollBar() = 0;
};

class Scroll : public eng::Tracked {
 public:
  static constexpr double kTweenMs = 600;  // SCROLL_TWEEN_TIME

  // Starts watching the list's touch surface at once.
  Scroll(RunContext& app, Scrollable& targ);
  ~Scroll() override;
  Scroll(const Scroll&) = delete;
  Scroll& operator=(const Scroll&) = delete;

  bool isBegin = false;
  Easer ease;
  eng::TweenHandle tween;
  double restY;  // the content's y at construction

  // Where the content's bottom meets the bottom of the visible height; never
  // below the rest position, so short content never flings the wrong way.
  double endY() const;
  // The bar's percent for a content position; 0 for a zero divisor.
  double barPercent(double contentY) const;

 private:
  bool onTouch(const eng::TouchEvent& e);
  void begin(const eng::TouchEvent& e);
  void release(const eng::TouchEvent& e);
  RunContext& app_;
  Scrollable& targ_;
  eng::Weak<eng::Group> cont_;
  eng::Weak<eng::DisplayObject> btn_;
  double dragStartY_ = 0, dragStartTime_ = 0;
};

}  // namespace app
