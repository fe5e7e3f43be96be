#pragma once
// The platform's scroll view: a clipped window onto a content group that the
// finger drags (vertically, horizontally or both) and code scrolls with a
// tween. Taps on the rows still reach them: the view takes the touch focus
// only once a drag has gone past kDragThreshold.
#include <deque>
#include <functional>
#include <optional>

#include "engine/anim/Tweens.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"

namespace eng {

struct ScrollViewOptions {
  double width = 0, height = 0;  // the visible window
  bool verticalScroll = true;
  bool horizontalScroll = false;
  bool locked = false;  // no scrolling by touch (code may still scroll)
  double topPadding = 0, bottomPadding = 0, leftPadding = 0, rightPadding = 0;
  Paint background = Paint::none();
  bool fling = true;  // the content runs on a little after a quick release
};

class ScrollView : public Group {
 public:
  static constexpr double kDragThreshold = 10;

  ScrollView(Tweens& tweens, const ScrollViewOptions& options);

  // Rows go here; its origin is the top-left corner inside the padding.
  Group& content() { return *content_; }
  Rect& background() { return *bg_; }

  void setLocked(bool locked) { options_.locked = locked; }
  bool isLocked() const { return options_.locked; }
  void setVerticalScroll(bool on) { options_.verticalScroll = on; }
  void setHorizontalScroll(bool on) { options_.horizontalScroll = on; }
  bool verticalScroll() const { return options_.verticalScroll; }
  bool horizontalScroll() const { return options_.horizontalScroll; }
  // The extent the content scrolls over; 0 (the default) measures the content group.
  void setScrollHeight(double h) { scrollHeight_ = h; }
  void setScrollWidth(double w) { scrollWidth_ = w; }
  double viewWidth() const { return options_.width; }
  double viewHeight() const { return options_.height; }

  // The scroll offset: 0, 0 at the start, negative as the content moves up or left.
  Point contentPosition() const;
  // Moves to that offset (kept inside the content) over ms; an empty axis stays put.
  void scrollToPosition(std::optional<double> x, std::optional<double> y, double ms = 400,
                        std::function<void()> onComplete = {});
  void scrollToTop(double ms = 400) { scrollToPosition(std::nullopt, 0.0, ms); }
  void scrollToBottom(double ms = 400);
  // The offsets the content can take: [minimum, 0] on each axis.
  double minX() const;
  double minY() const;

  // A row whose own listener took a touch hands it over once it sees a drag.
  void takeFocus(const TouchEvent& e);
  bool isDragging() const { return dragging_; }
  // Told of every touch the view handles (after it has scrolled).
  std::function<void(const TouchEvent&)> listener;

 private:
  bool handleTouch(const TouchEvent& e);
  void startTouch(const TouchEvent& e, double refX, double refY);
  void setPosition(double x, double y);
  void release(const TouchEvent& e);

  Tweens& tweens_;
  ScrollViewOptions options_;
  Rect* bg_;
  Group* content_;
  double scrollWidth_ = 0, scrollHeight_ = 0;
  bool touching_ = false, dragging_ = false;
  Point startPos_, ref_;
  struct Sample {
    double t;
    Point pos;
  };
  std::deque<Sample> samples_;  // recent drag positions, for the fling speed
  TweenHandle scroll_;          // the running programmatic scroll or fling
};

}  // namespace eng
