/*
 * Drives one-shot timers, repeating timers and frame listeners from a hand-moved clock, so that no
 * test waits for real time. Callbacks run inside update(), which reads the clock the fixture has
 * just advanced. A timer lives as long as its handle unless it is detached, and a life token ties
 * it to an owner as well. The later tests change the set of timers from inside a callback, where
 * the order of work within one update matters.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/Timers.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"

namespace eng {
namespace {

class TimersTest : public ::testing::Test {
 protected:
  // Advances first and updates after, since moving the clock fires nothing by itself. One large
  // step is a single update, not many small ones.
  void step(double ms) {
    clock.advance(ms);
    timers.update();
  }
  // Must stand before timers, which is built on it and is destroyed first.
  ManualClock clock;
  Timers timers{clock};
};

TEST_F(TimersTest, OneShotFiresOnceWhenDue) {
  int n = 0;
  auto h = timers.after(100, [&] { ++n; });
  step(99);
  EXPECT_EQ(n, 0);
  EXPECT_DOUBLE_EQ(timers.nextDue(), 100);
  step(1);
  EXPECT_EQ(n, 1);
  EXPECT_FALSE(h.active());
  step(1000);
  EXPECT_EQ(n, 1);
  EXPECT_EQ(timers.pending(), 0u);
}

TEST_F(TimersTest, RepeatingCountsItsFiringsAndStopsAfterItsIterations) {
  std::vector<int> counts;
  auto h = timers.every(
      100, [&](int c) { counts.push_back(c); }, 3);
  // Ten steps of 50 make 500 ms, time for five firings, so the limit of 3 is what ends it at 300
  // ms.
  for (int i = 0; i < 10; ++i) step(50);
  EXPECT_EQ(counts, (std::vector<int>{1, 2, 3}));
  EXPECT_FALSE(h.active());
}

TEST_F(TimersTest, RepeatingWithoutALimitRunsOn) {
  // Both 0 and -1 mean no limit. The handle is local to the loop body, so the first timer is gone
  // before the second starts.
  for (int iterations : {0, -1}) {
    int n = 0;
    auto h = timers.every(
        10, [&](int) { ++n; }, iterations);
    for (int i = 0; i < 100; ++i) step(10);
    EXPECT_EQ(n, 100) << iterations;
    EXPECT_TRUE(h.active());
  }
}

TEST_F(TimersTest, DueTimersFireEarliestFirst) {
  std::string order;
  auto a = timers.after(300, [&] { order += 'a'; });
  auto b = timers.after(100, [&] { order += 'b'; });
  auto c = timers.after(200, [&] { order += 'c'; });
  auto d = timers.after(100, [&] { order += 'd'; });  // same time: in start order
  step(1000);
  EXPECT_EQ(order, "bdca");
}

enum class Stop { Cancel, DropHandle, MoveOver };

class TimerStop : public TimersTest, public ::testing::WithParamInterface<Stop> {};

TEST_P(TimerStop, NeverFires) {
  int n = 0;
  auto h = std::make_unique<TimerHandle>(timers.every(100, [&](int) { ++n; }));
  step(100);
  ASSERT_EQ(n, 1);
  switch (GetParam()) {
    case Stop::Cancel:
      h->cancel();
      break;
    case Stop::DropHandle:
      h.reset();
      break;
    // Assigning over a handle gives up the timer it held. The new one is due far beyond the 500 ms
    // that follow, so it cannot blur the count.
    case Stop::MoveOver:
      *h = timers.after(10000, [] {});
      break;
  }
  step(500);
  EXPECT_EQ(n, 1);
}

INSTANTIATE_TEST_SUITE_P(Ways, TimerStop, ::testing::Values(Stop::Cancel, Stop::DropHandle, Stop::MoveOver));

TEST_F(TimersTest, DetachedTimerStillFires) {
  int n = 0;
  timers.after(50, [&] { ++n; }).detach();
  step(50);
  EXPECT_EQ(n, 1);
}

TEST_F(TimersTest, PauseKeepsTheRemainingTime) {
  int n = 0;
  auto h = timers.after(100, [&] { ++n; });
  step(30);
  // 30 of 100 ms are used up, so 70 remain however long the pause lasts: 69 after resume is too
  // early, one more fires it.
  h.pause();
  step(1000);
  EXPECT_EQ(n, 0);
  EXPECT_LT(timers.nextDue(), 0);  // a paused timer is not waited for
  h.resume();
  step(69);
  EXPECT_EQ(n, 0);
  step(1);
  EXPECT_EQ(n, 1);
}

// The owner dies while its timer and frame listener wait: neither may run
// (under ASan a call into the freed owner would show).
TEST_F(TimersTest, DestroyedOwnerDropsItsWorkUnfired) {
  struct Owner : Rect {
    Owner() : Rect(1, 1) {}
    int fired = 0;
  };
  Group root;
  auto& o = root.make<Owner>();
  // Both timers are detached, so no handle can stop them and only the life token can. The frame
  // listener keeps its handle, and there too the token must do the work.
  timers
      .after(
          100, [&o] { ++o.fired; }, o.lifeToken())
      .detach();
  timers
      .every(
          10, [&o](int) { ++o.fired; }, 0, o.lifeToken())
      .detach();
  auto frame = timers.onFrame([&o](double) { ++o.fired; }, o.lifeToken());
  o.removeSelf();
  flushRemoved();
  step(500);
  EXPECT_EQ(timers.pending(), 0u);
}

TEST_F(TimersTest, TimerStartedByACallbackWaitsForTheNextStep) {
  int n = 0;
  TimerHandle h;
  // The callback replaces the handle of the very timer that is running. It is captured by
  // reference, so it has to outlive the timers that call it. A zero delay must not run again
  // within the same update, or the step would never end.
  std::function<void()> again = [&] {
    ++n;
    h = timers.after(0, again);  // "next frame" idiom
  };
  h = timers.after(0, again);
  step(33);
  EXPECT_EQ(n, 1);
  step(33);
  EXPECT_EQ(n, 2);
}

TEST_F(TimersTest, CallbackMayCancelItsOwnAndOtherTimers) {
  int a = 0, b = 0;
  TimerHandle ha, hb;
  // Both timers are due in the same update. The repeating one started first and so runs first,
  // which lets it cancel the other before its turn.
  ha = timers.every(100, [&](int) {
    ++a;
    ha.cancel();
    hb.cancel();
  });
  hb = timers.after(100, [&] { ++b; });
  step(500);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
}

TEST_F(TimersTest, ThrowingCallbackLeavesTheOthersRunning) {
  int n = 0;
  timers.after(10, [] { throw std::runtime_error("boom"); }).detach();
  auto h = timers.every(20, [&](int) { ++n; });
  // Clock and update are called apart here so that the exception can be caught. The thrower is
  // used up by its one firing, and the repeating timer still fires at 20 and 40 ms.
  clock.advance(10);
  EXPECT_THROW(timers.update(), std::runtime_error);
  step(10);
  step(20);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(timers.pending(), 1u);
}

TEST_F(TimersTest, FrameListenersRunEachStepUntilCancelled) {
  std::vector<double> seen;
  int late = 0;
  Handle lateHandle;
  Handle h = timers.onFrame([&](double now) {
    seen.push_back(now);
    if (seen.size() == 1) lateHandle = timers.onFrame([&](double) { ++late; });
  });
  step(33);
  EXPECT_EQ(late, 0);  // added during a step: starts with the next one
  step(33);
  EXPECT_EQ(late, 1);
  h.cancel();
  step(33);
  EXPECT_EQ(seen, (std::vector<double>{33, 66}));
  EXPECT_EQ(late, 2);
}

}  // namespace
}  // namespace eng
