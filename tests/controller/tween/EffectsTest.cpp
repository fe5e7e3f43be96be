/*
 * Runs the visual effects on plain rectangles in a running app and reads their alpha, scale and
 * position at chosen times. One-shot effects such as Fade and Fall end by themselves, while Blink,
 * Scale, Float and Pulse repeat until they are stopped, removed or replaced. Time moves on through
 * run() or stepTo(), so the sums of the waits in a test are what place each check within an
 * effect. The count of running tweens shows whether anything was left behind.
 */
#include <gtest/gtest.h>

#include "controller/tween/Effects.h"
#include "engine/display/Shapes.h"
#include "tests/main/AppRun.h"

namespace app {
namespace {

class Effects : public ::testing::Test {
 protected:
  // The scene layer owns the rectangle. The reference is good until the object is removed or the
  // layer is cleared.
  eng::Rect& box(double alpha = 1) {
    auto& r = t.rt->stage.sceneLayer().insert(std::make_unique<eng::Rect>(50, 50));
    r.alpha = alpha;
    return r;
  }
  void run(double ms) { t.run(ms); }
  test::AppRun t;
};

TEST_F(Effects, FadeModes) {
  auto& in = box(0.5);
  // The case of the mode matters: "IN" starts at 0 and returns to the alpha the object had, while
  // "in" starts at the present alpha and goes to 1.
  Fade(*t.app, in, "IN");
  EXPECT_DOUBLE_EQ(in.alpha, 0);
  run(350);
  EXPECT_GT(in.alpha, 0);
  EXPECT_LT(in.alpha, 0.5);
  run(350);
  EXPECT_DOUBLE_EQ(in.alpha, 0.5);

  auto& up = box(0.2);
  Fade(*t.app, up, "in", 400, 100);  // time before delay
  run(100);
  EXPECT_DOUBLE_EQ(up.alpha, 0.2);
  run(400);
  EXPECT_DOUBLE_EQ(up.alpha, 1);

  auto& out = box();
  auto& other = box(0.7);
  Fade(*t.app, out);
  // An unknown mode leaves the object as it was.
  Fade(*t.app, other, "sideways");
  run(700);
  EXPECT_DOUBLE_EQ(out.alpha, 0);
  EXPECT_DOUBLE_EQ(other.alpha, 0.7);
}

TEST_F(Effects, FadeInSlideAndFadeOutTakeDelayBeforeTime) {
  auto& a = box(0.8);
  auto& hidden = box(0);
  auto& s = box(0.6);
  auto& o = box();
  FadeIn(*t.app, a, 300, 500);
  FadeIn(*t.app, hidden);
  Slide(*t.app, s);
  FadeOut(*t.app, o, 200, 100);
  EXPECT_DOUBLE_EQ(a.alpha, 0);  // shown at the start value through the delay
  run(300);
  EXPECT_NEAR(a.alpha, 0, 1e-9);
  // Delay 200 plus time 100 is over at 300.
  EXPECT_DOUBLE_EQ(o.alpha, 0);
  run(500);
  EXPECT_DOUBLE_EQ(a.alpha, 0.8);
  EXPECT_DOUBLE_EQ(hidden.alpha, 0);  // from 0 to 0: stays invisible
  run(1200);
  EXPECT_DOUBLE_EQ(s.alpha, 0.6);
}

TEST_F(Effects, FallHoldsItsStartValuesThroughTheDelay) {
  auto& f = box(0.9);
  Fall(*t.app, f);
  // The steps add up to 599 ms, just before the movement may begin. The step of 0 checks that the
  // start values are set by the call itself.
  for (double step : {0.0, 300.0, 299.0}) {
    run(step);
    EXPECT_DOUBLE_EQ(f.alpha, 0);
    EXPECT_DOUBLE_EQ(f.xScale, 2);
    EXPECT_DOUBLE_EQ(f.yScale, 2);
  }
  run(1 + 1800);
  EXPECT_DOUBLE_EQ(f.alpha, 0.9);
  EXPECT_DOUBLE_EQ(f.xScale, 1);
}

TEST_F(Effects, BlinkAlternatesAndStopFadesOutWithNoFurtherLeg) {
  auto& b = box();
  Blink(*t.app, b);
  run(250);
  EXPECT_DOUBLE_EQ(b.alpha, 1);
  // The first leg waits 250 ms and takes 1500, the next takes 2000 back to full alpha, so the
  // turning points lie at 1750 and 3750 ms.
  run(1500);  // 1750
  EXPECT_DOUBLE_EQ(b.alpha, 0.3);
  run(2000);  // 3750
  EXPECT_DOUBLE_EQ(b.alpha, 1);
  run(1000);
  EXPECT_LT(b.alpha, 1);
  ASSERT_NE(effectOn(b), nullptr);
  effectOn(b)->stop();
  run(1000);
  EXPECT_DOUBLE_EQ(b.alpha, 0);
  // Longer than both legs together, so a leg that was still queued would show up here.
  run(5000);
  EXPECT_DOUBLE_EQ(b.alpha, 0);
  EXPECT_EQ(t.rt->tweens.running(), 0u);
}

TEST_F(Effects, ScaleAndFloatCycleAndStop) {
  auto& s = box();
  auto fx = Scale(*t.app, s, 0, 3, 1.5);
  run(250 + 1500);
  EXPECT_DOUBLE_EQ(s.xScale, 1);
  run(2000);
  EXPECT_DOUBLE_EQ(s.xScale, 3);
  EXPECT_DOUBLE_EQ(s.yScale, 1.5);
  ASSERT_TRUE(fx);
  // stop() fades the object out; it does not bring the scale back.
  fx->stop();
  run(1000);
  EXPECT_DOUBLE_EQ(s.alpha, 0);

  auto& f = box();
  f.x = 100;
  f.y = 200;
  auto fl = Float(*t.app, f, 1000);
  // Samples four seconds of drifting. The object must stay within 20 of its starting point on both
  // axes.
  for (int i = 0; i < 40; ++i) {
    run(100);
    EXPECT_GE(f.x, 80);
    EXPECT_LE(f.x, 120);
    EXPECT_GE(f.y, 180);
    EXPECT_LE(f.y, 220);
  }
  fl->stop();
  run(500);  // half the time
  EXPECT_DOUBLE_EQ(f.alpha, 0);
}

TEST_F(Effects, PulseKeepsWithinItsRangesAndStopsWhereItStands) {
  // Waits and swell times are random, so the ranges are tried on twelve separate objects.
  for (int n = 0; n < 12; ++n) {
    auto& p = box();
    // Pulse returns the object it was given, not a handle. The effect is reached through
    // effectOn().
    EXPECT_EQ(&Pulse(*t.app, p), &p);
    std::vector<double> scale;  // every 5 ms
    for (double ms = 0; ms <= 1400; ms += 5) {
      scale.push_back(p.xScale);
      t.rt->stepTo(t.rt->now() + 5);
    }
    double firstMove = -1, back = -1, peak = 1;
    for (size_t i = 0; i < scale.size(); ++i) {
      peak = std::max(peak, scale[i]);
      if (firstMove < 0 && scale[i] > 1) firstMove = i * 5.0;
      // The bounce touches 1 on the way; the cycle is over once it rests there
      // (the next swell waits at least 125 ms).
      bool rests = i + 20 < scale.size();
      // Twenty samples of 5 ms are 100 ms at rest, less than the shortest wait, so a real rest is
      // recognised before the next swell starts.
      for (size_t k = i; rests && k < i + 20; ++k) rests = scale[k] == 1;
      if (firstMove >= 0 && back < 0 && i * 5.0 > firstMove && rests) back = i * 5.0;
    }
    // Waits 125 to 375 ms, swells over 200 to 300 ms and shrinks over 400.
    EXPECT_GT(firstMove, 125 - 5);
    EXPECT_LE(firstMove, 375 + 5);
    EXPECT_LE(peak, 1.05 + 1e-9);
    // Swell plus shrink is 200 + 400 to 300 + 400 ms. The 10 ms on each side allow for two
    // sampling steps.
    EXPECT_GE(back - firstMove, 600 - 10);
    EXPECT_LE(back - firstMove, 700 + 10);
    ASSERT_NE(effectOn(p), nullptr);
    // remove() leaves the object as it stands, unlike stop(), which fades it out.
    effectOn(p)->remove();
    double held = p.xScale;
    run(2000);
    EXPECT_DOUBLE_EQ(p.xScale, held);
    p.removeSelf();
  }
}

TEST_F(Effects, ASecondEndlessEffectEndsTheFirstOne) {
  auto& b = box();
  auto first = Blink(*t.app, b);
  Pulse(*t.app, b);
  EXPECT_FALSE(first);  // the first cycle's record is gone
  run(250 + 1500);
  // Blink would have reached 0.3 by this time.
  EXPECT_DOUBLE_EQ(b.alpha, 1);  // no blink leg ran
  EXPECT_EQ(t.rt->tweens.running(), 1u);
}

TEST_F(Effects, NothingRunsOnceTheObjectIsGone) {
  auto& a = box();
  auto& b = box();
  auto& c = box();
  auto blink = Blink(*t.app, a);
  Pulse(*t.app, b);
  auto fl = Float(*t.app, c);
  // No reference is kept to this one; it goes when the layer is cleared below, while its fall is
  // still waiting.
  Fall(*t.app, box());
  run(300);
  a.removeSelf();
  b.removeSelf();
  c.removeSelf();
  t.rt->stage.sceneLayer().clear();
  EXPECT_FALSE(blink);
  EXPECT_FALSE(fl);
  run(10000);
  EXPECT_EQ(t.rt->tweens.running(), 0u);
}

TEST_F(Effects, RandomBoundsThatAreNotWholeAreCut) {
  // time 201 and delay 251: waits 125..376 ms and swells over 201..301 ms.
  auto& p = box();
  // Half of 251 is 125.5 and one and a half times is 376.5; both are cut to 125 and 376. The upper
  // limit of 378 leaves room for the 1 ms sampling.
  Pulse(*t.app, p, 201, 251, 2);
  double firstMove = -1;
  for (double ms = 0; ms <= 500 && firstMove < 0; ms += 1) {
    if (p.xScale > 1) firstMove = ms;
    t.rt->stepTo(t.rt->now() + 1);
  }
  EXPECT_GE(firstMove, 125);
  EXPECT_LE(firstMove, 378);
}

}  // namespace
}  // namespace app
