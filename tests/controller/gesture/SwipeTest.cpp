/*
 * Runs scripted drags and taps over a stage and compares the words that a Swipe detector passes to
 * its callback. The fixture's area is the touch surface, watch attaches a detector that appends to
 * words, and line turns a harness error into an assertion failure. Horizontal words are opposite
 * to the finger's motion (a drag to the right gives "left"), while vertical words follow it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "controller/gesture/Swipe.h"
#include "engine/display/Shapes.h"
#include "tests/main/AppRun.h"

namespace app {
namespace {

// A 400 x 300 area at (100, 100) watched by a detector; what it reports.
class SwipeRun : public ::testing::Test {
 protected:
  eng::Group& area() {
    auto& g = t.rt->stage.sceneLayer().insert(std::make_unique<eng::Group>(), "area");
    g.x = 100;
    g.y = 100;
    g.insert(std::make_unique<eng::Rect>(400, 300), "bg");
    return g;
  }
  // The callback captures the fixture and writes to words, so a detector must not outlive the test
  // that holds it.
  std::unique_ptr<Swipe> watch(eng::DisplayObject& o, bool horizontalOnly = true) {
    return std::make_unique<Swipe>(
        *t.app, o, [this](const std::string& w) { words.push_back(w); }, horizontalOnly);
  }
  ::testing::AssertionResult line(const std::string& l) {
    auto r = t.rt->harness.runLine(l);
    if (r.ok()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << l << ": " << r.error();
  }
  test::AppRun t;
  std::vector<std::string> words;
};

TEST_F(SwipeRun, StrokesGiveTheirWords) {
  struct Case {
    double dx, dy;
    bool horizontalOnly;
    std::vector<std::string> want;
  };
  // A horizontal stroke needs more than 10: 10 gives nothing, 11 gives a word. With horizontalOnly
  // false the vertical test comes first, so (50, 101) gives "down" alone although 50 would pass
  // the horizontal one.
  const Case cases[] = {
      {10, 0, true, {}},          {-10, 0, true, {}}, {11, 0, true, {"left"}},
      {-11, 0, true, {"right"}},  {5, 150, true, {}},  // vertical with a small drift: nothing
      {12, 150, true, {"left"}},                       // the drift is past the threshold
      {50, 101, false, {"down"}},                      // past a third of 300: down only
      {50, 100, false, {"left"}},                      // exactly a third: the horizontal test decides
      {-3, -101, false, {"up"}},
  };
  for (auto& c : cases) {
    // The layer and the words are reset so that each case meets one area and compares its own
    // stroke only.
    t.rt->stage.sceneLayer().clear();
    words.clear();
    auto& g = area();
    auto s = watch(g, c.horizontalOnly);
    // A third of the area's height: 300 / 3 = 100.
    EXPECT_DOUBLE_EQ(s->vThreshold, 100);
    ASSERT_TRUE(
        line("drag 200 150 " + std::to_string(200 + c.dx) + " " + std::to_string(150 + c.dy) + " 200"));
    EXPECT_EQ(words, c.want) << c.dx << "," << c.dy;
  }
}

TEST_F(SwipeRun, TheStrokeEndsOutsideTheObjectAndStillCounts) {
  auto& g = area();
  auto s = watch(g);
  // Runs from x 450 to 20, past the area's left edge at 100; the move of -430 still gives "right".
  ASSERT_TRUE(line("drag 450 200 20 200 300"));
  EXPECT_EQ(words, std::vector<std::string>{"right"});
  EXPECT_EQ(t.rt->stage.focus(), nullptr);  // released at the end
}

TEST_F(SwipeRun, ListenersBelowHearTheStrokeAndTapsReachTheirButtons) {
  std::vector<std::string> below;
  // Inserted before the area, so it lies beneath it, and at 800 x 800 it covers the whole drag.
  auto& under = t.rt->stage.sceneLayer().insert(std::make_unique<eng::Rect>(800, 800), "under");
  under.onTouch = [&](const eng::TouchEvent& e) {
    using P = eng::TouchEvent::Phase;
    below.push_back(e.phase == P::Began ? "began" : e.phase == P::Moved ? "moved" : "ended");
    return true;
  };
  auto& g = area();
  int taps = 0;
  auto& button = g.insert(std::make_unique<eng::Rect>(80, 40), "button");
  button.x = 20;
  button.y = 20;
  button.onTap = [&](const eng::TapEvent&) {
    ++taps;
    return true;
  };
  auto s = watch(g);
  ASSERT_TRUE(line("drag 200 150 300 150 200"));
  EXPECT_EQ(words, std::vector<std::string>{"left"});
  ASSERT_GE(below.size(), 3u);
  EXPECT_EQ(below.front(), "began");
  EXPECT_EQ(below[1], "moved");
  EXPECT_EQ(below.back(), "ended");
  // The button stands at (20, 20) inside an area at (100, 100), so on the stage it spans 120..200
  // by 120..160, and this point is its centre.
  ASSERT_TRUE(line("tap 160 140"));
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(words.size(), 1u);  // a tap is no stroke
}

TEST_F(SwipeRun, TheObjectsOwnListenerStaysAndCancelEndsTheReports) {
  auto& g = area();
  int own = 0;
  g.onTouch = [&](const eng::TouchEvent&) {
    ++own;
    return false;
  };
  // Attached after the object has its own onTouch: a detector that overwrote that handler would
  // leave own at 0.
  auto s = watch(g);
  ASSERT_TRUE(line("drag 200 150 300 150 100"));
  EXPECT_GT(own, 0);
  // Counted right before cancel, so the one extra line can come only from it.
  const size_t before = t.rt->trace.eventsOf("console").size();
  s->cancel();
  const auto lines = t.rt->trace.eventsOf("console");
  ASSERT_EQ(lines.size(), before + 1);
  EXPECT_EQ(lines.back()["line"], "S.cancel.");
  ASSERT_TRUE(line("drag 200 150 300 150 100"));
  EXPECT_EQ(words.size(), 1u);
  // Gone with its object: nothing reported, nothing touched.
  auto s2 = watch(g);
  // The area goes away while s2 is still in scope, so the detector has to cope with a target that
  // is gone, both during the drag and when it is destroyed itself.
  g.removeSelf();
  eng::flushRemoved();
  ASSERT_TRUE(line("drag 200 150 300 150 100"));
  EXPECT_EQ(words.size(), 1u);
}

}  // namespace
}  // namespace app
