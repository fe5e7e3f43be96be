/*
 * Exercises two steppers by tapping their minus and plus buttons: one counts up to a limit, the
 * other walks through a list of labels by an index that starts at 1. The number stepper keeps both
 * buttons and calls back even when a press changes nothing; the label stepper hides the arrow that
 * leads past an end. Neither clamps its start value. Both show their value in Digit, which the
 * tests read through shown.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/view/ui/UiRun.h"
#include "view/ui/button/Button.h"
#include "view/ui/cont/Stepper.h"
#include "view/ui/text/Text.h"

namespace app::test {
namespace {

std::string shown(const Text& t) { return t.getText(); }

TEST(Stepper, PressesTable) {
  // One entry in calls belongs to one press, including a press that leaves the value as it was.
  struct Case {
    int start, limit;
    std::vector<char> presses;
    int value;
    std::vector<int> calls;
  };
  const Case cases[] = {
      {1, 5, {'-'}, 1, {1}},  // at 1: stays and still calls back
      {5, 5, {'+'}, 5, {5}},  // at the limit: stays, calls back with it
      {2, 5, {'+', '+', '-'}, 3, {3, 4, 3}},
      {8, 5, {'+', '-', '-'}, 6, {8, 7, 6}},  // above the limit: "+" changes nothing
      {0, 5, {'-', '+'}, 1, {0, 1}},          // at 0: "-" keeps 0, "+" gives 1
  };
  for (auto& c : cases) {
    // A fresh app for each case leaves no earlier stepper in the scene to catch the taps.
    UiRun run;
    std::vector<int> calls;
    auto& s = run.scene().insert(
        std::make_unique<Stepper>(*run.app, 300, 100, c.start, c.limit, [&](int v) { calls.push_back(v); }));
    EXPECT_EQ(shown(s.Digit()), std::to_string(c.start));  // not clamped
    for (char p : c.presses) ASSERT_TRUE(run.tapOn(p == '+' ? s.bPlus() : s.bMinus()));
    EXPECT_EQ(s.getValue(), c.value);
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(shown(s.Digit()), std::to_string(c.value));
  }
}

TEST(Stepper, LayoutAlphasAndNoCallback) {
  UiRun run;
  auto& s = run.scene().insert(std::make_unique<Stepper>(*run.app, 320, 100, 3, 9));
  EXPECT_DOUBLE_EQ(s.bMinus().x, 10);
  // Between margins of 10 the width falls into three equal parts: (320 - 20) / 3 = 100, so plus
  // starts at 10 + 200 = 210.
  EXPECT_DOUBLE_EQ(s.bPlus().x, 10 + 2 * 300.0 / 3);
  EXPECT_DOUBLE_EQ(s.bMinus().buttonWidth(), 100);
  EXPECT_DOUBLE_EQ(s.bg().alpha, 0.5);
  ASSERT_TRUE(run.tapOn(s.bPlus()));
  EXPECT_EQ(s.getValue(), 4);
  s.buttonAlpha(0.4);
  s.bgAlpha();
  EXPECT_DOUBLE_EQ(s.bMinus().alpha, 0.4);
  EXPECT_DOUBLE_EQ(s.bPlus().alpha, 0.4);
  EXPECT_DOUBLE_EQ(s.bg().alpha, 1);
  // The background swallows what misses the buttons.
  bool below = false;
  // Index 0 puts the large rectangle beneath the stepper, where it would get a tap the stepper
  // lets through. The x of 160 lies in the middle third, between the buttons.
  auto& under = run.scene().insertAt(0, std::make_unique<eng::Rect>(800, 800));
  under.onTap = [&](const eng::TapEvent&) { return below = true; };
  run.rt->input.tap(160, 5);
  EXPECT_FALSE(below);
}

// Entries come in two shapes, a list headed by its label or the bare label, and the stepper
// accepts both in one list.
const Value kUnits = Value::parse(R"([["шт", 1], ["кг", 2], "литр"])");

TEST(StepperObjects, ArrowsAtTheEndsAndLabels) {
  UiRun run;
  std::vector<int> calls;
  // Start index 3 is the last of three entries; the list's length takes the place of a limit.
  auto& s = run.scene().insert(
      std::make_unique<StepperObjects>(*run.app, 400, 100, 3, kUnits, [&](int i) { calls.push_back(i); }));
  EXPECT_EQ(shown(s.Digit()), "литр");
  EXPECT_TRUE(s.bMinus().isVisible);
  EXPECT_FALSE(s.bPlus().isVisible);
  ASSERT_TRUE(run.tapOn(s.bMinus()));
  EXPECT_EQ(shown(s.Digit()), "кг");  // a list entry shows its first element
  EXPECT_TRUE(s.bMinus().isVisible);
  EXPECT_TRUE(s.bPlus().isVisible);
  ASSERT_TRUE(run.tapOn(s.bMinus()));
  EXPECT_EQ(shown(s.Digit()), "шт");
  EXPECT_FALSE(s.bMinus().isVisible);
  // A hidden arrow takes no taps.
  run.tapOn(s.bMinus());
  // Two presses gave two calls, and the tap on the hidden arrow adds no third.
  EXPECT_EQ(calls, (std::vector<int>{2, 1}));
  EXPECT_EQ(s.getValue(), 1);
  EXPECT_EQ(s.find("Digit"), &s.Digit());
  // A button takes a fifth of the inner width, 380 / 5 = 76, and with the margin of 10 plus starts
  // at 400 - 86 = 314.
  EXPECT_DOUBLE_EQ(s.bPlus().x, 400 - (380.0 / 5 + 10));
}

TEST(StepperObjects, OneLabelAnIndexOutsideAndAnEmptyList) {
  UiRun run;
  auto& one =
      run.scene().insert(std::make_unique<StepperObjects>(*run.app, 400, 100, 1, Value::parse(R"(["кг"])")));
  EXPECT_FALSE(one.bMinus().isVisible);
  EXPECT_FALSE(one.bPlus().isVisible);

  // An index beyond the three entries is kept as given: the label is blank, and minus leads back
  // one step at a time, 7 to 6, without jumping to the last entry.
  auto& out = run.scene().insert(std::make_unique<StepperObjects>(*run.app, 400, 100, 7, kUnits));
  EXPECT_EQ(shown(out.Digit()), "");
  EXPECT_EQ(out.getValue(), 7);
  EXPECT_TRUE(out.bMinus().isVisible);
  EXPECT_FALSE(out.bPlus().isVisible);
  ASSERT_TRUE(run.tapOn(out.bMinus()));
  EXPECT_EQ(out.getValue(), 6);

  // An empty list is accepted too, and leaves a blank label with no arrows.
  auto& none = run.scene().insert(std::make_unique<StepperObjects>(*run.app, 400, 100, 1, Value::array()));
  EXPECT_EQ(shown(none.Digit()), "");
  EXPECT_FALSE(none.bMinus().isVisible);
  EXPECT_FALSE(none.bPlus().isVisible);
}

TEST(StepperObjects, StyleRecord) {
  UiRun run;
  auto& d = run.scene().insert(std::make_unique<StepperObjects>(*run.app, 400, 100, 1, kUnits));
  EXPECT_EQ(d.style.stepperBgColor, "stepperBgColor");
  EXPECT_EQ(d.style.counterText, "counterText");
  EXPECT_EQ(d.style.stepperBtn, "stepperBtn");
  EXPECT_EQ(d.bMinus().styleId, "stepperBtn");
  EXPECT_EQ(d.Digit().fontId, "counterText");
  StepperStyle own{"brand", "basicText", "basicButton"};
  // The style record comes last, so nullptr has to hold the callback's place.
  auto& s = run.scene().insert(std::make_unique<StepperObjects>(*run.app, 400, 100, 2, kUnits, nullptr, own));
  EXPECT_EQ(s.bPlus().styleId, "basicButton");
  EXPECT_EQ(s.Digit().fontId, "basicText");
}

}  // namespace
}  // namespace app::test
