/*
 * Checks the easing curves as plain functions of elapsed time, duration, start value and change.
 * Each curve is tested at both ends, a number of points are compared with values worked out by
 * hand, and the back curves are sampled to see that they overshoot. The curves exist as free
 * functions and as members of an Easer record, and both forms must agree.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controller/tween/Easer.h"

namespace app {
namespace {

// The name is printed when an expectation fails, since a function pointer would tell the reader
// nothing.
struct Curve {
  const char* name;
  double (*fn)(double, double, double, double);
};

// Built once, on the first call. A curve added here gets the checks at both ends without further
// code.
const std::vector<Curve>& allCurves() {
  static const std::vector<Curve> c = {
      {"easeIn", easer::easeIn},
      {"easeOut", easer::easeOut},
      {"easeInOut", easer::easeInOut},
      {"easeOutIn", easer::easeOutIn},
      {"easeInBack", easer::easeInBack},
      {"easeOutBack", easer::easeOutBack},
      {"easeInOutBack", easer::easeInOutBack},
      {"easeOutInBack", easer::easeOutInBack},
      {"easeInElastic", easer::easeInElastic},
      {"easeOutElastic", easer::easeOutElastic},
      {"easeInOutElastic", easer::easeInOutElastic},
      {"easeOutInElastic", easer::easeOutInElastic},
      {"easeInBounce", easer::easeInBounce},
      {"easeOutBounce", easer::easeOutBounce},
      {"easeInOutBounce", easer::easeInOutBounce},
      {"easeOutInBounce", easer::easeOutInBounce},
  };
  return c;
}

TEST(Easer, EveryCurveStartsAtTheStartAndEndsAtTheEnd) {
  for (auto& c : allCurves()) {
    EXPECT_DOUBLE_EQ(c.fn(0, 1000, 0, 1), 0) << c.name;
    EXPECT_DOUBLE_EQ(c.fn(1000, 1000, 0, 1), 1) << c.name;
    // A negative change runs downwards: from 20 to 20 - 5 = 15.
    EXPECT_DOUBLE_EQ(c.fn(0, 700, 20, -5), 20) << c.name;
    EXPECT_DOUBLE_EQ(c.fn(700, 700, 20, -5), 15) << c.name;
    // A zero duration is already over.
    EXPECT_DOUBLE_EQ(c.fn(0, 0, 3, 4), 7) << c.name;
  }
}

// Worked out by hand from the curves' definitions.
TEST(Easer, ValuesWorkedOutByHand) {
  // u is the share of the duration that has passed, and want is the value for start 0 and change
  // 1.
  struct Case {
    double (*fn)(double, double, double, double);
    double u, want;
    const char* why;
  };
  // The combined curves squeeze two halves together. easeOutIn at 0.75 is in the middle of its
  // second half, so it gives 0.5 * easeIn(0.5) + 0.5 = 0.0625 + 0.5. The in-bounce mirrors the
  // out-bounce, which is why it is 1 minus that value.
  const Case cases[] = {
      {easer::easeIn, 0.5, 0.125, "0.5^3"},
      {easer::easeOut, 0.5, 0.875, "(-0.5)^3 + 1"},
      {easer::easeInOut, 0.25, 0.0625, "0.5 * 0.5^3"},
      {easer::easeOutIn, 0.75, 0.5625, "0.5 * 0.5^3 + 0.5"},
      {easer::easeInBack, 0.5, -0.0876975, "0.25 * (2.70158 * 0.5 - 1.70158)"},
      {easer::easeOutBack, 0.5, 1.0876975, "0.25 * (-1.35079 + 1.70158) + 1"},
      {easer::easeInOutBack, 0.25, -0.04384875, "half of easeInBack(0.5), not Penner's -0.0996818"},
      {easer::easeInElastic, 0.5, -0.015625, "-(1/32) * sin(-23/6 pi)"},
      {easer::easeOutElastic, 0.5, 1.015625, "-(1/32) * sin(23/6 pi) + 1"},
      {easer::easeOutBounce, 0.5, 0.765625, "7.5625 * (0.5 - 1.5/2.75)^2 + 0.75"},
      {easer::easeInBounce, 0.5, 0.234375, "1 - 0.765625"},
      {easer::easeOutBounce, 0.2, 0.3025, "7.5625 * 0.04"},
      {easer::easeOutInBounce, 0.25, 0.3828125, "half of easeOutBounce(0.5)"},
      {easer::easeInOutBounce, 0.75, 0.8828125, "half of easeOutBounce(0.5) + 0.5"},
  };
  // A small tolerance is needed because sines and decimal constants do not come out exact in
  // floating point.
  for (auto& c : cases) EXPECT_NEAR(c.fn(c.u * 1000, 1000, 0, 1), c.want, 1e-9) << c.why;
  // Start and change scale the curve.
  EXPECT_NEAR(easer::easeIn(5, 10, 100, 50), 106.25, 1e-9);
}

TEST(Easer, BackCurvesOvershootAndTheRecordHoldsTheSameCurves) {
  // These start at the end values of the curve, so they move only if a sample leaves the range 0
  // to 1.
  double lowest = 0, highest = 1;
  for (int i = 1; i < 100; ++i) {
    lowest = std::min(lowest, easer::easeInBack(i, 100, 0, 1));
    highest = std::max(highest, easer::easeOutBack(i, 100, 0, 1));
  }
  EXPECT_LT(lowest, -0.09);
  EXPECT_GT(highest, 1.09);
  // The same points through the record: half-way for the elastic curve, a quarter for the back
  // curve.
  Easer e;
  EXPECT_DOUBLE_EQ(e.easeOutElastic(500, 1000, 0, 1), 1.015625);
  EXPECT_DOUBLE_EQ(e.easeInOutBack(250, 1000, 0, 1), easer::easeInOutBack(250, 1000, 0, 1));
}

}  // namespace
}  // namespace app
