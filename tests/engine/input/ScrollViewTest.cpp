/*
 * Drives a ScrollView with touches sent through Input and with a clock moved by hand. Dragging
 * shifts the content within its bounds, and a quick release or scrollToPosition() carries on
 * through the shared Tweens, which move only when step() updates them. Each test calls makeView()
 * first, because view is null until then. Positions are zero at the top and go negative as the
 * content moves up.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/ScrollView.h"

namespace eng {
namespace {

using P = TouchEvent::Phase;

// A 400 x 600 window at (100, 100) onto twenty rows of 100 (2000 high).
class ScrollViewTest : public ::testing::Test {
 protected:
  ScrollView& makeView(ScrollViewOptions o = {}) {
    // A size of 0 means "not set" here and gets the usual 400 by 600, so a test names only the
    // options it cares about.
    if (o.width == 0) o.width = 400;
    if (o.height == 0) o.height = 600;
    auto v = std::make_unique<ScrollView>(tweens, o);
    // The scene layer takes ownership; view is a plain pointer and is invalid once the list has
    // been removed and flushed.
    view = &stage.sceneLayer().insert(std::move(v), "list");
    view->x = 100;
    view->y = 100;
    for (int i = 0; i < 20; ++i) {
      Rect& row = view->content().make<Rect>(400, 100);
      row.y = i * 100;
      row.onTap = [this, i](const TapEvent&) {
        tapped.push_back(i);
        return true;
      };
    }
    return *view;
  }
  void step(double ms) {
    // The clock moves first, so that the tweens are updated to the new time.
    clock.advance(ms);
    tweens.update();
  }
  // A slow drag: moves in 10 steps of 20 ms, rests 200 ms, lifts.
  void drag(double x1, double y1, double x2, double y2) {
    input.touch(P::Began, x1, y1);
    for (int i = 1; i <= 10; ++i) {
      step(20);
      input.touch(P::Moved, x1 + (x2 - x1) * i / 10, y1 + (y2 - y1) * i / 10);
    }
    // The rest before lifting lets the speed die away, so a drag ends where the finger stopped and
    // is not followed by a fling.
    step(200);
    input.touch(P::Ended, x2, y2);
  }

  Stage stage{800, 1200};
  ManualClock clock;
  Tweens tweens{clock};
  Input input{stage, clock};
  ScrollView* view = nullptr;
  std::vector<int> tapped;
};

TEST_F(ScrollViewTest, DragScrollsTheContentWithoutTappingRows) {
  makeView();
  bool focusDuringDrag = false;
  view->listener = [&](const TouchEvent& e) {
    // The focus is gone again by the end of the drag, so it has to be noted while the moves
    // arrive.
    if (e.phase == P::Moved) focusDuringDrag = focusDuringDrag || stage.focus() == view;
  };
  drag(300, 600, 300, 300);
  EXPECT_DOUBLE_EQ(view->contentPosition().y, -300);
  EXPECT_DOUBLE_EQ(view->contentPosition().x, 0);
  EXPECT_TRUE(tapped.empty());
  EXPECT_TRUE(focusDuringDrag);
  EXPECT_EQ(stage.focus(), nullptr);  // released at the end
}

TEST_F(ScrollViewTest, DragStaysInsideTheContentAndItsPadding) {
  ScrollViewOptions o;
  o.topPadding = 20;
  o.bottomPadding = 30;
  makeView(o);
  EXPECT_DOUBLE_EQ(view->minY(), 600 - (20 + 2000 + 30));
  // Each drag asks for 500 units, 2000 in all, which is more than the 1450 available, so the last
  // one meets the lower bound.
  drag(300, 650, 300, 150);
  drag(300, 650, 300, 150);
  drag(300, 650, 300, 150);
  drag(300, 650, 300, 150);
  EXPECT_DOUBLE_EQ(view->contentPosition().y, -1450);
  // contentPosition() leaves the top padding out, while the content group's own y includes it: 20
  // - 1450 = -1430.
  EXPECT_DOUBLE_EQ(view->content().y, 20 - 1450);
  drag(300, 150, 300, 1100);
  drag(300, 150, 300, 1100);
  EXPECT_DOUBLE_EQ(view->contentPosition().y, 0);
}

TEST_F(ScrollViewTest, TapOnARowStillReachesIt) {
  makeView();
  drag(300, 600, 300, 400);  // content now at -200: row 4 spans 300..400 on the stage
  tapped.clear();
  EXPECT_TRUE(input.tap(300, 350));
  EXPECT_EQ(tapped, std::vector<int>{4});
  // Outside the window the hidden rows take nothing.
  EXPECT_FALSE(input.tap(300, 750));
  EXPECT_EQ(tapped, std::vector<int>{4});
}

TEST_F(ScrollViewTest, LockedAndDisabledAxesDoNotMove) {
  ScrollViewOptions o;
  o.locked = true;
  makeView(o);
  drag(300, 600, 300, 300);
  EXPECT_DOUBLE_EQ(view->contentPosition().y, 0);
  view->setLocked(false);
  view->setVerticalScroll(false);
  view->setHorizontalScroll(true);
  view->setScrollWidth(1000);
  // The finger moves 100 left and 300 up; only the horizontal part may show, and the width of 1000
  // gives it room in a 400 wide window.
  drag(300, 600, 200, 300);
  EXPECT_DOUBLE_EQ(view->contentPosition().y, 0);
  EXPECT_DOUBLE_EQ(view->contentPosition().x, -100);
}

TEST_F(ScrollViewTest, ScrollToPositionTweensAndCompletesOnce) {
  makeView();
  int done = 0;
  view->scrollToPosition(std::nullopt, -500, 400, [&] { ++done; });
  step(200);
  double mid = view->contentPosition().y;
  EXPECT_LT(mid, -250);  // eased: past half-way at half time
  EXPECT_GT(mid, -500);
  step(200);
  // One step beyond the end, to show that the completion callback is not called again.
  step(200);
  EXPECT_DOUBLE_EQ(view->contentPosition().y, -500);
  EXPECT_EQ(done, 1);
  // The target is clamped to the lowest position, 600 - 2000 = -1400.
  view->scrollToPosition(std::nullopt, -5000, 0);
  EXPECT_DOUBLE_EQ(view->contentPosition().y, -1400);
  view->scrollToTop(0);
  EXPECT_DOUBLE_EQ(view->contentPosition().y, 0);
}

TEST_F(ScrollViewTest, ShortContentScrollsNowhere) {
  ScrollViewOptions o;
  // The window is taller than the 2000 units of rows, so there is no distance to scroll and the
  // request is held at 0.
  o.height = 5000;
  makeView(o);
  view->scrollToPosition(std::nullopt, -500, 0);
  EXPECT_DOUBLE_EQ(view->contentPosition().y, 0);
}

TEST_F(ScrollViewTest, QuickReleaseFlingsOnWithinBounds) {
  makeView();
  input.touch(P::Began, 300, 600);
  for (int i = 1; i <= 5; ++i) {
    step(10);
    input.touch(P::Moved, 300, 600 - 20 * i);
  }
  // Lifted straight after moves of 20 units per 10 ms, with no rest, so the content still has
  // speed to carry on with.
  input.touch(P::Ended, 300, 500);
  EXPECT_DOUBLE_EQ(view->contentPosition().y, -100);
  for (int i = 0; i < 30; ++i) step(33);
  EXPECT_LT(view->contentPosition().y, -100);
  EXPECT_GE(view->contentPosition().y, view->minY());
}

TEST_F(ScrollViewTest, NewTouchStopsAScroll) {
  makeView();
  view->scrollToPosition(std::nullopt, -1000, 1000);
  step(100);
  double at = view->contentPosition().y;
  // The press alone stops the running scroll; no move is needed.
  input.touch(P::Began, 300, 400);
  step(500);
  EXPECT_DOUBLE_EQ(view->contentPosition().y, at);
}

TEST_F(ScrollViewTest, RowThatKeepsTheTouchCanHandItOver) {
  makeView();
  // The cast holds because makeView() fills the content with Rects only. Row 2 covers 300 to 400
  // on the stage, where the touch begins.
  Rect& row = static_cast<Rect&>(*view->content().childAt(2));
  row.onTouch = [&](const TouchEvent& e) {
    if (e.phase == P::Moved && std::abs(e.y - e.yStart) > 10) view->takeFocus(e);
    return true;
  };
  input.touch(P::Began, 300, 350);
  step(20);
  input.touch(P::Moved, 300, 330);  // the row sees the drag and hands it on
  step(20);
  input.touch(P::Moved, 300, 230);
  // Scrolling counts from the hand-over at 330, not from the press at 350, so the move to 230
  // gives -100 and not -120.
  EXPECT_DOUBLE_EQ(view->contentPosition().y, -100);
  step(300);
  input.touch(P::Ended, 300, 230);
  EXPECT_EQ(stage.focus(), nullptr);
}

TEST_F(ScrollViewTest, DestroyedMidScrollCallsNothing) {
  makeView();
  bool done = false;
  view->scrollToPosition(std::nullopt, -800, 400, [&] { done = true; });
  step(100);
  view->removeSelf();
  flushRemoved();
  step(1000);
  EXPECT_FALSE(done);
  // Destroying the view also ends its tween, so nothing is left to update a dead object.
  EXPECT_EQ(tweens.running(), 0u);
}

}  // namespace
}  // namespace eng
