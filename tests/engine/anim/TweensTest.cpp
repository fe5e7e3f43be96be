/*
 * Runs property tweens on a real display object against a hand-moved clock and reads the object's
 * fields after each step. A TweenSpec holds the target values, time, delay, curve and callbacks;
 * to() moves towards those values and from() moves away from them to the present ones. The
 * returned handle owns the tween: dropping it stops the motion where it stands, unless detach()
 * was called. Values are written and callbacks run within update(), in start order, so a callback
 * may cancel, chain or remove things that the same update has yet to reach.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/anim/Clock.h"
#include "engine/anim/Tweens.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"

namespace eng {
namespace {

class TweensTest : public ::testing::Test {
 protected:
  void step(double ms) {
    clock.advance(ms);
    tweens.update();
  }
  // Builds a spec for a single property. The tests add more properties, a delay or callbacks to
  // the copy they get.
  static TweenSpec spec(Prop p, double v, double time) {
    TweenSpec s;
    s.set(p, v);
    s.time = time;
    return s;
  }

  // Order matters: tweens is built on clock and box is made inside root. On the way out root and
  // its objects go first, while tweens still exists.
  ManualClock clock;
  Tweens tweens{clock};
  Group root;
  Rect& box = root.make<Rect>(10, 10);
};

// Expected x at three moments of a tween from 0 to 100 over 1000 ms. For outQuad at 250 that is
// 100 * (1 - 0.75 * 0.75) = 43.75; for the custom square curve it is 100 * 0.25 * 0.25 = 6.25. The
// "default" row leaves the easing empty, which must act as linear.
struct Curve {
  const char* name;
  EasingFn easing;
  double at250, at500, at750;
};

class TweenCurves : public TweensTest, public ::testing::WithParamInterface<Curve> {};

TEST_P(TweenCurves, ValuesAtKnownTimes) {
  const Curve& c = GetParam();
  TweenSpec s = spec(Prop::X, 100, 1000);
  s.easing = c.easing;
  auto h = tweens.to(box, s);
  step(250);
  EXPECT_NEAR(box.x, c.at250, 1e-9);
  step(250);
  EXPECT_NEAR(box.x, c.at500, 1e-9);
  step(250);
  EXPECT_NEAR(box.x, c.at750, 1e-9);
  step(250);
  EXPECT_DOUBLE_EQ(box.x, 100);
  EXPECT_FALSE(h.active());
}

INSTANTIATE_TEST_SUITE_P(
    Table, TweenCurves,
    ::testing::Values(Curve{"default", {}, 25, 50, 75}, Curve{"linear", easing::linear, 25, 50, 75},
                      Curve{"outQuad", easing::outQuad, 43.75, 75, 93.75},
                      Curve{"byName", easingByName("outQuad"), 43.75, 75, 93.75},
                      Curve{"custom",
                            [](double t, double d, double b, double c) { return b + c * (t / d) * (t / d); },
                            6.25, 25, 56.25}),
    [](const auto& info) { return info.param.name; });

TEST_F(TweensTest, CompletesExactlyOnceAfterTheFinalValues) {
  int done = 0;
  double seenX = -1, seenAlpha = -1;
  TweenSpec s = spec(Prop::X, 100, 300);
  s.set(Prop::Alpha, 0.5);
  // The callback copies the values it sees, which shows that every property already has its final
  // value when completion is reported.
  s.onComplete = [&] {
    ++done;
    seenX = box.x;
    seenAlpha = box.alpha;
  };
  tweens.to(box, s).detach();
  step(299);
  EXPECT_EQ(done, 0);
  step(500);  // overshoots the end: the final values, not beyond
  step(500);
  EXPECT_EQ(done, 1);
  EXPECT_DOUBLE_EQ(seenX, 100);
  EXPECT_DOUBLE_EQ(seenAlpha, 0.5);
  EXPECT_EQ(tweens.running(), 0u);
}

TEST_F(TweensTest, EveryPropertyIsTweened) {
  TweenSpec s;
  s.time = 100;
  s.set(Prop::X, 1).set(Prop::Y, 2).set(Prop::Alpha, 0.3).set(Prop::XScale, 4).set(Prop::YScale, 5);
  s.set(Prop::Rotation, 90).set(Prop::Width, 70).set(Prop::Height, 80);
  tweens.to(box, s).detach();
  step(100);
  EXPECT_EQ(box.x, 1);
  EXPECT_EQ(box.y, 2);
  EXPECT_DOUBLE_EQ(box.alpha, 0.3);
  EXPECT_EQ(box.xScale, 4);
  EXPECT_EQ(box.yScale, 5);
  EXPECT_EQ(box.rotation, 90);
  EXPECT_EQ(box.width(), 70);
  EXPECT_EQ(box.height(), 80);
}

enum class CancelWay { Handle, HandleDropped, Reassigned, AllOfTarget, All };

class TweenCancel : public TweensTest, public ::testing::WithParamInterface<CancelWay> {};

TEST_P(TweenCancel, StopsWhereItStandsWithoutCompletion) {
  bool done = false, otherDone = false;
  Rect& other = root.make<Rect>(5, 5);
  TweenSpec s = spec(Prop::X, 100, 1000);
  s.onComplete = [&] { done = true; };
  // Held by pointer so that one of the cases can destroy the handle in the middle of the run.
  auto h = std::make_unique<TweenHandle>(tweens.to(box, s));
  TweenSpec o = spec(Prop::Y, 50, 1000);
  o.onComplete = [&] { otherDone = true; };
  auto keep = tweens.to(other, o);
  step(500);
  ASSERT_DOUBLE_EQ(box.x, 50);
  switch (GetParam()) {
    case CancelWay::Handle:
      h->cancel();
      break;
    case CancelWay::HandleDropped:
      h.reset();
      break;
    case CancelWay::Reassigned:
      *h = TweenHandle();
      break;
    case CancelWay::AllOfTarget:
      tweens.cancelAll(box);
      break;
    case CancelWay::All:
      tweens.cancelAll();
      break;
  }
  // The two steps carry the clock to 1750 ms, well past the end at 1000, so a tween that was
  // merely held up would show itself by moving or completing.
  step(250);
  step(1000);
  EXPECT_DOUBLE_EQ(box.x, 50);
  EXPECT_FALSE(done);
  // Only cancelAll() reaches the other object's tween.
  EXPECT_EQ(otherDone, GetParam() != CancelWay::All);
}

INSTANTIATE_TEST_SUITE_P(Ways, TweenCancel,
                         ::testing::Values(CancelWay::Handle, CancelWay::HandleDropped, CancelWay::Reassigned,
                                           CancelWay::AllOfTarget, CancelWay::All));

TEST_F(TweensTest, DetachedTweenRunsOnAfterItsHandleIsGone) {
  bool done = false;
  {
    TweenSpec s = spec(Prop::X, 10, 100);
    s.onComplete = [&] { done = true; };
    tweens.to(box, s).detach();
  }
  step(100);
  EXPECT_TRUE(done);
  EXPECT_EQ(box.x, 10);
}

// The given values are the start and the present ones the goal. With 200 ms of delay and 1000 of
// motion, 700 ms is halfway: alpha 0.25 on the way to 0.5, x 20 on the way to 40.
TEST_F(TweensTest, FromStartsAtTheGivenValuesAndEndsAtThePresentOnes) {
  box.alpha = 0.5;
  box.x = 40;
  TweenSpec s = spec(Prop::Alpha, 0, 1000);
  s.set(Prop::X, 0);
  s.delay = 200;
  auto h = tweens.from(box, s);
  // At once, and through the delay, it shows the start values.
  EXPECT_DOUBLE_EQ(box.alpha, 0);
  EXPECT_DOUBLE_EQ(box.x, 0);
  step(200);
  EXPECT_DOUBLE_EQ(box.alpha, 0);
  step(500);
  EXPECT_DOUBLE_EQ(box.alpha, 0.25);
  EXPECT_DOUBLE_EQ(box.x, 20);
  step(500);
  EXPECT_DOUBLE_EQ(box.alpha, 0.5);
  EXPECT_DOUBLE_EQ(box.x, 40);
}

TEST_F(TweensTest, DelayWaitsAndTakesTheStartValuesWhenItEnds) {
  int started = 0;
  TweenSpec s = spec(Prop::X, 100, 1000);
  s.delay = 500;
  s.onStart = [&] { ++started; };
  auto h = tweens.to(box, s);
  step(499);
  EXPECT_EQ(box.x, 0);
  EXPECT_EQ(started, 0);
  // The start value is read when the delay ends, not when to() is called. The motion therefore
  // covers 60 to 100 and stands at 80 halfway; a start taken earlier would give 50.
  box.x = 60;  // moved by something else while the tween waits
  step(1);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(box.x, 60);
  step(500);
  EXPECT_DOUBLE_EQ(box.x, 80);
  step(500);
  EXPECT_DOUBLE_EQ(box.x, 100);
  EXPECT_EQ(started, 1);
}

TEST_F(TweensTest, IterationsRepeatFromTheStartAndMinusOneNeverEnds) {
  bool foreverDone = false;
  int threeDone = 0;
  Rect& other = root.make<Rect>(5, 5);
  TweenSpec forever = spec(Prop::X, 100, 100);
  forever.iterations = -1;
  forever.onComplete = [&] { foreverDone = true; };
  auto a = tweens.to(box, forever);
  TweenSpec three = spec(Prop::Y, 100, 100);
  three.iterations = 3;
  three.onComplete = [&] { ++threeDone; };
  auto b = tweens.to(other, three);
  // With rounds of 100 ms, 150 is halfway through the second and 250 halfway through the third,
  // both 50. At 350 the third round is over, so completion comes once for the whole set, not once
  // a round.
  step(150);
  EXPECT_DOUBLE_EQ(box.x, 50);
  EXPECT_DOUBLE_EQ(other.y, 50);
  step(100);
  EXPECT_DOUBLE_EQ(other.y, 50);
  step(100);
  EXPECT_EQ(threeDone, 1);
  EXPECT_DOUBLE_EQ(other.y, 100);
  for (int i = 0; i < 1000; ++i) step(33);
  EXPECT_TRUE(a.active());
  EXPECT_FALSE(foreverDone);
  EXPECT_GE(box.x, 0);
  EXPECT_LE(box.x, 100);
  EXPECT_EQ(threeDone, 1);
}

// Both tweens write x in every step and the later write stays. At 250 ms the first gives 25 and
// the second -50. The first is not cancelled, so when the second has ended x jumps from -100 to
// 75.
TEST_F(TweensTest, SeveralOnOnePropertyApplyInStartOrder) {
  auto slow = tweens.to(box, spec(Prop::X, 100, 1000));
  auto fast = tweens.to(box, spec(Prop::X, -100, 500));
  step(250);
  EXPECT_DOUBLE_EQ(box.x, -50);  // the later one wins while both run
  step(250);
  EXPECT_DOUBLE_EQ(box.x, -100);  // its final value still wins the frame it ends in
  step(250);
  EXPECT_DOUBLE_EQ(box.x, 75);  // then the earlier one goes on alone
  step(250);
  EXPECT_DOUBLE_EQ(box.x, 100);
}

TEST_F(TweensTest, ZeroTimeSetsTheFinalValuesOnTheNextStep) {
  bool done = false;
  TweenSpec s = spec(Prop::Alpha, 0, 0);
  s.onComplete = [&] { done = true; };
  tweens.to(box, s).detach();
  // Even with no time to run, to() itself leaves the object alone. The change and the completion
  // wait for the next update, which need not advance the clock.
  EXPECT_EQ(box.alpha, 1);
  step(0);
  EXPECT_EQ(box.alpha, 0);
  EXPECT_TRUE(done);
}

TEST_F(TweensTest, LoopCurveEndsWhereItBegan) {
  TweenSpec s = spec(Prop::XScale, 2, 400);
  // This curve reaches the full change at the middle and returns: scale 1 + 1 = 2 at 200 ms, then
  // 1 again at 400.
  s.easing = easingByName("continuousLoop");
  tweens.to(box, s).detach();
  step(200);
  EXPECT_DOUBLE_EQ(box.xScale, 2);
  step(200);
  EXPECT_DOUBLE_EQ(box.xScale, 1);
}

// Destroy the target (or the separate owner) while the tween runs: nothing of
// it may run again. Under ASan a callback into the freed object would show.
TEST_F(TweensTest, DestroyedTargetDropsTheTweenUncalled) {
  struct Probe : Rect {
    using Rect::Rect;
    // Points at a counter in the test, which outlives the object. The callbacks reach it through
    // the object, so a late call would read freed memory.
    int* hits;
  };
  int hits = 0;
  auto& p = root.make<Probe>(10, 10);
  p.hits = &hits;
  TweenSpec s = spec(Prop::X, 100, 100);
  s.delay = 50;
  s.onStart = [&p] { ++*p.hits; };
  s.onComplete = [&p] { ++*p.hits; };
  auto h = tweens.to(p, s);
  p.removeSelf();
  flushRemoved();
  // The handle must report the loss at once, before another update runs. From the flush on, p
  // refers to a destroyed object and may not be used.
  EXPECT_FALSE(h.active());
  step(200);
  EXPECT_EQ(hits, 0);
  EXPECT_EQ(tweens.running(), 0u);
}

TEST_F(TweensTest, DestroyedOwnerDropsTheTweenUncalled) {
  auto owner = std::make_shared<int>(0);
  bool called = false;
  TweenSpec s = spec(Prop::X, 100, 100);
  // The spec s stays in scope and still refers to the owner after the reset below, so the tween
  // can only notice the loss if that reference does not keep the owner alive.
  s.owner = owner;
  s.onComplete = [&] { called = true; };
  tweens.to(box, s).detach();
  step(50);
  EXPECT_DOUBLE_EQ(box.x, 50);
  owner.reset();
  step(100);
  EXPECT_DOUBLE_EQ(box.x, 50);
  EXPECT_FALSE(called);
}

TEST_F(TweensTest, CompletionMayRemoveItsObjectAndChainTheNext) {
  Rect& other = root.make<Rect>(5, 5);
  int legs = 0;
  TweenHandle next;
  TweenSpec first = spec(Prop::Alpha, 0.3, 100);
  // Runs inside update() and starts another tween on the same object. The new handle goes into a
  // variable outside the callback, since a local one would cancel the second leg on return.
  first.onComplete = [&] {
    ++legs;
    TweenSpec back = spec(Prop::Alpha, 1, 100);
    back.onComplete = [&] {
      ++legs;
      // The object leaves the tree during its own tween's callback. The flush comes after update()
      // has returned, and from then on box is not touched.
      box.removeSelf();
    };
    next = tweens.to(box, back);
  };
  auto a = tweens.to(box, first);
  auto b = tweens.to(other, spec(Prop::X, 10, 1000));
  step(100);
  EXPECT_EQ(legs, 1);
  step(50);
  EXPECT_DOUBLE_EQ(box.alpha, 0.65);  // the chained leg began when the first ended
  step(50);
  EXPECT_EQ(legs, 2);
  flushRemoved();
  step(900);
  EXPECT_EQ(other.x, 10);
}

TEST_F(TweensTest, ThrowingCallbackLeavesTheListWhole) {
  Rect& other = root.make<Rect>(5, 5);
  int throws = 0;
  bool otherDone = false;
  TweenSpec bad = spec(Prop::X, 10, 100);
  bad.onComplete = [&] {
    ++throws;
    throw std::runtime_error("boom");
  };
  tweens.to(box, bad).detach();
  TweenSpec good = spec(Prop::X, 10, 200);
  good.onComplete = [&] { otherDone = true; };
  tweens.to(other, good).detach();
  // The clock is moved by hand so that the exception can be caught. The failed tween is not tried
  // again, and the other keeps its timing: 7.5 at 150 ms, then 10 at 200.
  clock.advance(100);
  EXPECT_THROW(tweens.update(), std::runtime_error);
  step(50);
  EXPECT_DOUBLE_EQ(other.x, 7.5);
  step(50);
  EXPECT_TRUE(otherDone);
  EXPECT_EQ(throws, 1);
  EXPECT_EQ(tweens.running(), 0u);
}

TEST_F(TweensTest, CompletionCancellingALaterTweenStopsIt) {
  Rect& other = root.make<Rect>(5, 5);
  bool laterDone = false;
  TweenHandle later;
  TweenSpec first = spec(Prop::X, 10, 100);
  // Both tweens end in the same step. The first one's completion runs before the second is
  // handled, so the second writes nothing and other.x stays at 0.
  first.onComplete = [&] { later.cancel(); };
  tweens.to(box, first).detach();
  TweenSpec second = spec(Prop::X, 10, 100);
  second.onComplete = [&] { laterDone = true; };
  later = tweens.to(other, second);
  step(100);
  EXPECT_FALSE(laterDone);
  EXPECT_EQ(other.x, 0);
}

}  // namespace
}  // namespace eng
