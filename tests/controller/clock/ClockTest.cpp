/*
 * Drives Clock and Timer through simulated time and checks what they write into a recording text.
 * setLocalNow() sets the wall clock, and t.run() moves time on by milliseconds and lets due ticks
 * fire. Since each write is recorded, the tests can check the number of ticks as well as their
 * content.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controller/clock/Clock.h"
#include "engine/display/Group.h"
#include "main/Dates.h"
#include "tests/main/AppRun.h"

namespace app {
namespace {

// A stand-in text: what was written into it.
struct FakeText : eng::Group {
  std::vector<std::string> texts;
  void updateTxt(const Value& v) { texts.push_back(toText(v)); }
};

class ClockRun : public ::testing::Test {
 protected:
  // The layer takes ownership of the text; tests hold only a reference, valid while the layer
  // keeps it.
  FakeText& text() { return t.rt->stage.sceneLayer().insert(std::make_unique<FakeText>()); }
  test::AppRun t;
};

TEST_F(ClockRun, BlinksItsSeparatorOnceASecondFromTheWallClock) {
  struct Case {
    int hour, minute;
    std::vector<std::string> want;
  };
  const Case cases[] = {{7, 3, {"07:03", "07.03", "07:03"}}, {12, 30, {"12:30", "12.30", "12:30"}}};
  for (auto& c : cases) {
    setLocalNow(*t.rt, {2026, 3, 7, c.hour, c.minute, 0});
    auto& txt = text();
    Clock clock(*t.app);
    clock.setTarg(txt);
    // 999 ms and then 1 ms pin the first tick to the full second; 2000 ms more bring the total to
    // three.
    t.run(999);
    EXPECT_TRUE(txt.texts.empty());  // nothing during the first second
    t.run(1);
    t.run(2000);
    EXPECT_EQ(txt.texts, c.want);
    clock.stop();
    t.run(3000);
    EXPECT_EQ(txt.texts.size(), 3u);  // keeps its last value
    clock.stop();                     // with no timer: nothing
  }
}

TEST_F(ClockRun, TheWallClockMovesWithTheRun) {
  // Two seconds before the minute changes: the ticks fall at 7:03:59, 7:04:00 and 7:04:01, so the
  // minute turns on the second tick while the separator keeps alternating.
  setLocalNow(*t.rt, {2026, 3, 7, 7, 3, 58});
  auto& txt = text();
  Clock clock(*t.app);
  clock.setTarg(txt);
  t.run(3000);
  EXPECT_EQ(txt.texts, (std::vector<std::string>{"07:03", "07.04", "07:04"}));
  EXPECT_EQ(today(), (DateTriple{7, 3, 2026}));
}

TEST_F(ClockRun, SetTargAgainReplacesTheTickAndAGoneTextStopsIt) {
  setLocalNow(*t.rt, {2026, 3, 7, 7, 3, 0});
  auto& a = text();
  auto& b = text();
  Clock clock(*t.app);
  clock.setTarg(a);
  clock.setTarg(b);
  t.run(1000);
  EXPECT_TRUE(a.texts.empty());
  EXPECT_EQ(b.texts.size(), 1u);
  b.removeSelf();
  t.run(3000);
  // Removing the text must end the ticking without a call to stop().
  EXPECT_FALSE(clock.ticking());
  {
    // This clock is destroyed before any time passes, so the run after the block would reveal a
    // tick that outlived it.
    Clock gone(*t.app);
    gone.setTarg(a);
  }
  t.run(2000);
  EXPECT_TRUE(a.texts.empty());  // the record went with its timer
}

TEST_F(ClockRun, TimerTexts) {
  struct Case {
    double ms;
    const char* want;
  };
  // Part seconds are cut off, so 59999 ms reads 59. 3725000 ms is 3600 + 120 + 5 seconds, and 25
  // hours do not wrap at 24.
  const Case cases[] = {{59999, "00:59"}, {61000, "01:01"}, {3725000, "01:02:05"}, {90000000, "25:00:00"}};
  for (auto& c : cases) {
    // Made before the clock advances, because the measurement starts with construction.
    Timer timer(*t.app);
    t.rt->manualClock()->advance(c.ms);
    EXPECT_EQ(timer.getTime(), c.want);
  }
  Timer timer(*t.app);
  t.run(100);
  double first = timer.stop();
  t.run(100);
  EXPECT_GT(timer.stop(), first);  // the measurement goes on
  timer.start();
  // start() begins again from zero, and no time passes before this reading.
  EXPECT_DOUBLE_EQ(timer.stop(), 0);
}

TEST_F(ClockRun, TimerTicksPausesAndCancels) {
  auto& txt = text();
  Timer timer(*t.app);
  timer.tickStop();  // with no timer: nothing
  timer.tickStart(txt);
  t.run(3000);
  EXPECT_EQ(txt.texts, (std::vector<std::string>{"00:01", "00:02", "00:03"}));
  timer.tickStop();
  t.run(3000);
  EXPECT_EQ(txt.texts.size(), 3u);
  timer.tickStart(txt);  // the paused timer is cancelled first: one tick a second
  t.run(1000);
  // Three seconds of ticking, three paused and one more make seven: tickStop() halts the writing,
  // not the measurement.
  EXPECT_EQ(txt.texts.back(), "00:07");
  EXPECT_EQ(txt.texts.size(), 4u);
  timer.tickStop();
  timer.cancel();
  t.run(3000);
  EXPECT_EQ(txt.texts.size(), 4u);
  timer.cancel();
}

}  // namespace
}  // namespace app
