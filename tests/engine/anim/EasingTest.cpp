/*
 * Checks the easing curves by their numbers. Each curve is a function of elapsed time, duration,
 * start value and change, and easingByName turns a name into one. Some tests loop over
 * easingNames(), so a newly listed curve is checked for its ends without a new test; the table
 * then pins single points inside the curves.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Easing.h"

namespace eng {
namespace {

// Every standard curve starts at the start value and ends at start + change
// (the loop curve comes back to the start), whatever the start and change.
TEST(Easing, EveryNamedCurveStartsAndEndsOnTheValues) {
  ASSERT_GE(easingNames().size(), 32u);
  for (const auto& name : easingNames()) {
    EasingFn f = easingByName(name);
    double b = 10, c = -40, d = 800;
    EXPECT_NEAR(f(0, d, b, c), b, 1e-9) << name;
    double end = name == "continuousLoop" ? b : b + c;
    EXPECT_NEAR(f(d, d, b, c), end, 1e-9) << name;
  }
}

// One point on a curve with start 0, change 1 and duration 1. The test scales it: outQuad at u
// 0.25 gives 1 - 0.75 * 0.75 = 0.4375, so at 500 of 2000 the value must be 100 + 300 * 0.4375 =
// 231.25.
struct Known {
  const char* name;
  double u, f;  // f(u) on the unit curve
};

class EasingValues : public ::testing::TestWithParam<Known> {};

TEST_P(EasingValues, MatchThePennerForm) {
  const Known& k = GetParam();
  EasingFn f = easingByName(k.name);
  ASSERT_TRUE(isEasingName(k.name));
  // Scaled: duration 2000, start 100, change 300.
  EXPECT_NEAR(f(k.u * 2000, 2000, 100, 300), 100 + 300 * k.f, 1e-6) << k.name << " at " << k.u;
}

INSTANTIATE_TEST_SUITE_P(
    Table, EasingValues,
    ::testing::Values(
        Known{"linear", 0.25, 0.25}, Known{"inQuad", 0.5, 0.25}, Known{"outQuad", 0.5, 0.75},
        Known{"outQuad", 0.25, 0.4375}, Known{"inOutQuad", 0.25, 0.125}, Known{"outInQuad", 0.25, 0.375},
        Known{"outCubic", 0.5, 0.875}, Known{"inOutCubic", 0.25, 0.0625}, Known{"inQuart", 0.5, 0.0625},
        Known{"outQuart", 0.5, 0.9375}, Known{"inQuint", 0.5, 0.03125}, Known{"outQuint", 0.5, 0.96875},
        Known{"inSine", 0.5, 1 - std::sqrt(0.5)}, Known{"outSine", 0.5, std::sqrt(0.5)},
        Known{"inOutSine", 0.25, (1 - std::sqrt(0.5)) / 2}, Known{"inExpo", 0.5, 0.03125},
        Known{"outExpo", 0.5, 0.96875}, Known{"inOutExpo", 0.25, 0.015625},
        Known{"inCirc", 0.5, 1 - std::sqrt(0.75)}, Known{"outCirc", 0.5, std::sqrt(0.75)},
        Known{"inBack", 0.5, -0.0876975}, Known{"outBack", 0.5, 1.0876975}, Known{"outBounce", 0.5, 0.765625},
        Known{"inBounce", 0.5, 0.234375}, Known{"outBounce", 0.2, 0.3025}, Known{"continuousLoop", 0.5, 1},
        Known{"continuousLoop", 0.25, 0.5}));

TEST(Easing, InOutCurvesPassTheMiddle) {
  for (const auto& name : easingNames())
    if (name.rfind("inOut", 0) == 0 || name.rfind("outIn", 0) == 0) {
      EXPECT_NEAR(easingByName(name)(500, 1000, 0, 1), 0.5, 1e-9) << name;
    }
}

// The limits begin at the resting values 0 and 1, so the strict comparisons hold only if a sample
// between the ends really goes past them.
TEST(Easing, BackAndElasticOvershoot) {
  double minIn = 0, maxOut = 1, maxElastic = 1;
  for (int i = 1; i < 100; ++i) {
    minIn = std::min(minIn, easing::inBack(i, 100, 0, 1));
    maxOut = std::max(maxOut, easing::outBack(i, 100, 0, 1));
    maxElastic = std::max(maxElastic, easing::outElastic(i, 100, 0, 1));
  }
  EXPECT_LT(minIn, 0);
  EXPECT_GT(maxOut, 1);
  EXPECT_GT(maxElastic, 1);
}

// An unknown or empty name still yields a callable curve: 300 of 1000 over a change of 10 gives 3.
TEST(Easing, UnknownNameIsLinear) {
  EXPECT_FALSE(isEasingName("easeOutWobble"));
  EasingFn f = easingByName("easeOutWobble");
  EXPECT_DOUBLE_EQ(f(300, 1000, 0, 10), 3);
  EXPECT_DOUBLE_EQ(easingByName("")(500, 1000, 0, 10), 5);
}

// Elapsed time over duration would be 0 / 0 here, so the curves must answer start + change, 5 +
// 10, without dividing.
TEST(Easing, ZeroDurationGivesTheEndValue) {
  EXPECT_DOUBLE_EQ(easing::outQuad(0, 0, 5, 10), 15);
  EXPECT_DOUBLE_EQ(easing::inElastic(0, 0, 5, 10), 15);
}

}  // namespace
}  // namespace eng
