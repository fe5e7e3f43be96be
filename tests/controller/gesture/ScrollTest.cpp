#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "controller/gesture/Parallax.h"
#include "controller/gesture/Scroll.h"
#include "engine/display/Shapes.h"
#include "tests/main/AppRun.h"

namespace app {
namespace {

// A small list: content of the given height in a 500 high window at y 100.
class FixtureList : public eng::Group, public Scrollable, public ScrollBar {
 public:
  explicit FixtureList(double contentH) {
    y = 100;
    auto& c = insert(std::make_unique<eng::Group>(), "cont");
    c.insert(std::make_unique<eng::Rect>(400, contentH));
    cont_ = &c;
    btn_ = &insert(std::make_unique<eng::Rect>(400, 500), "touchArea");
  }
  eng::Group& cont() override { return *cont_; }
  eng::DisplayObject& touchArea() override { return *btn_; }
  double boxH() const override { return 500; }
  double startY() const override { return 0; }
  ScrollBar& scrollBar() override { return *this; }
  void setPos(double percent) override { bar.push_back(percent); }
  std::vector<double> bar;

 private:
  eng::Group* cont_;
  eng::DisplayObject* btn_;
};

class ScrollRun : public ::testing::Test {
 protected:
  FixtureList& list(double contentH) {
    return t.rt->stage.sceneLayer().insert(std::make_unique<FixtureList>(contentH));
  }
  ::testing::AssertionResult line(const std::string& l) {
    auto r = t.rt->harness.runLine(l);
    if (r.ok()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << l << ": " << r.error();
  }
  test::AppRun t;
};

TEST_F(ScrollRun, FlingsAndSpringsBack) {
  struct Case {
    double contentH, dy, ms;
    double at600, end;  // content y 600 ms after release, and at rest
    double lastBar;     // -1: none set at release
  };
  const Case cases[] = {
      {2000, -100, 300, -200, -200, -1},      // on by as much again, over twice the drag's time
      {2000, -100, 2500, -1, -200, -1},       // a slow drag flings over 1200 ms
      {2000, 50, 300, 0, 0, 0},               // past the top: back to rest in 600 ms
      {2000, -1400, 300, -1500, -1500, 100},  // past the bottom: to the end position
      {300, -50, 300, 0, 0, 0},               // short content never flings the wrong way
  };
  for (auto& c : cases) {
    t.rt->stage.sceneLayer().clear();
    auto& l = list(c.contentH);
    Scroll s(*t.app, l);
    const double from = c.dy < 0 ? 550 : 150;  // inside the surface at 100..600
    ASSERT_TRUE(line("drag 200 " + std::to_string(from) + " 200 " + std::to_string(from + c.dy) + " " +
                     std::to_string(c.ms)));
    EXPECT_DOUBLE_EQ(l.cont().y, c.dy) << "follows the finger";
    t.run(600);
    if (c.at600 != -1) EXPECT_NEAR(l.cont().y, c.at600, 1e-6) << c.contentH << " " << c.dy;
    if (c.at600 == -1) EXPECT_GT(l.cont().y, -200);
    t.run(1000);
    EXPECT_NEAR(l.cont().y, c.end, 1e-6);
    if (c.lastBar >= 0) EXPECT_EQ(l.bar.back(), c.lastBar);
    EXPECT_EQ(t.rt->stage.focus(), nullptr);
  }
}

TEST_F(ScrollRun, AStillTouchChangesNothingAndTheBarReadsTheDrag) {
  auto& l = list(2000);
  Scroll s(*t.app, l);
  ASSERT_TRUE(line("drag 200 400 200 400 300"));
  t.run(100);
  EXPECT_DOUBLE_EQ(l.cont().y, 0);
  ASSERT_TRUE(line("drag 200 400 200 250 300"));
  // -150 / (0 - (2000 - 500)) = 10 %
  EXPECT_EQ(l.bar.back(), 10);
  EXPECT_DOUBLE_EQ(s.barPercent(-750), 50);
  auto& even = list(500);  // content as tall as the window: a zero divisor
  Scroll e(*t.app, even);
  EXPECT_DOUBLE_EQ(e.barPercent(-20), 0);
}

TEST_F(ScrollRun, ATouchDuringAFlingHoldsTheContentWhereItIs) {
  using P = eng::TouchEvent::Phase;
  auto& l = list(2000);
  Scroll s(*t.app, l);
  ASSERT_TRUE(line("drag 200 550 200 450 300"));  // runs on to -200 over 600 ms
  t.run(200);
  const double at = l.cont().y;
  ASSERT_LT(at, -100);
  ASSERT_GT(at, -200);
  t.rt->input.touch(P::Began, 200, 300);
  t.run(400);  // the finger held still past the fling's end
  EXPECT_DOUBLE_EQ(l.cont().y, at);
  t.rt->input.touch(P::Moved, 200, 300);
  EXPECT_DOUBLE_EQ(l.cont().y, at) << "no jump back to where the touch began";
  t.rt->input.touch(P::Moved, 200, 280);
  EXPECT_DOUBLE_EQ(l.cont().y, at - 20);
  t.rt->input.touch(P::Ended, 200, 280);
  t.run(2000);
  EXPECT_NEAR(l.cont().y, at - 40, 1);  // the new drag's own fling, from there
}

TEST_F(ScrollRun, ParallaxFollowsTiltAndShake) {
  auto& layer = t.rt->stage.sceneLayer();
  auto& a = layer.insert(std::make_unique<eng::Rect>(100, 100));
  a.x = 50;
  a.y = 300;
  auto& b = layer.insert(std::make_unique<eng::Rect>(200, 100));
  b.x = 10;
  b.y = 20;
  auto& still = layer.insert(std::make_unique<eng::Rect>(100, 100));
  auto& gone = layer.insert(std::make_unique<eng::Rect>(100, 100));
  Parallax p(*t.app, 800);
  p.add(a, 0.5, true);
  p.add(b, 0.5);
  p.add(still, 0);
  p.add(gone, 1, true);
  int shakes = 0;
  p.setShake([&] { ++shakes; });
  EXPECT_TRUE(t.rt->trace.eventsOf("console").back().value("line", "") == "Встряхивание!");
  gone.removeSelf();
  ASSERT_TRUE(line("accel 0.5 0.5"));
  t.run(50);
  EXPECT_DOUBLE_EQ(a.x, 50 + 350 * 0.5 * 0.5);
  EXPECT_DOUBLE_EQ(a.y, 300 - 100 * 0.5 * 0.5);
  EXPECT_DOUBLE_EQ(b.x, 10 + 300 * 0.5 * 0.5);
  EXPECT_DOUBLE_EQ(b.y, 20);  // without the vertical flag
  EXPECT_DOUBLE_EQ(still.x, 0);
  EXPECT_EQ(shakes, 0);
  ASSERT_TRUE(line("accel 0 0 shake"));
  t.run(50);
  EXPECT_EQ(shakes, 1);
  EXPECT_DOUBLE_EQ(a.x, 50);
  EXPECT_DOUBLE_EQ(a.y, 300);
  EXPECT_EQ(p.items.size(), 3u);
  p.setShake();
  ASSERT_TRUE(line("accel 0 0 shake"));
  t.run(50);
  EXPECT_EQ(shakes, 1);
}

}  // namespace
}  // namespace app
