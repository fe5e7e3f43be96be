/*
 * Drives a numeric keypad and checks what its callback receives, what the display shows and what
 * getValue returns. The table cases tap keys through hit-testing, while the last test calls the
 * methods directly and checks the layout. The number travels as text throughout, and an empty
 * optional stands for OK on an empty display.
 */
#include <gtest/gtest.h>

#include "tests/view/ui/layer/LayerRun.h"
#include "view/ui/button/Button.h"
#include "view/ui/cont/DigitKeyboard.h"
#include "view/ui/text/Text.h"

namespace app::layertest {
namespace {

// The entries in keys are tapped in order, except "disableOK", which is a method call. shown and
// value are read after the last one and can differ: "007" on the display has the value "7", and an
// empty display has "0".
struct Case {
  const char* name;
  std::vector<std::string> keys;
  std::vector<std::string> calls;  // "none" for no number
  std::string shown;
  std::string value;
};

class DigitKeyboardTable : public ::testing::TestWithParam<Case> {};

TEST_P(DigitKeyboardTable, TapsGiveTheNumberAndTheDisplay) {
  const Case& c = GetParam();
  LayerRun run;
  std::vector<std::string> calls;
  auto& pad = run.rt->stage.sceneLayer().insert(std::make_unique<DigitKeyboard>(
      *run.app, 600, [&](const std::optional<std::string>& n) { calls.push_back(n.value_or("none")); }));
  pad.x = 100;
  pad.y = 200;
  // Keys are tapped as a user would, through hit-testing.
  for (auto& k : c.keys) {
    if (k == "disableOK") {
      pad.disableOK();
      continue;
    }
    ASSERT_NE(pad.key(k), nullptr) << k;
    // The bounds are in stage coordinates, so they include the pad's offset of 100, 200 and their
    // centre can be tapped directly.
    eng::Bounds b = pad.key(k)->contentBounds();
    run.rt->input.tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    run.run(200);
  }
  EXPECT_EQ(calls, c.calls);
  EXPECT_EQ(pad.outTxt().getText(), c.shown);
  EXPECT_EQ(pad.getValue(), c.value);
}

// An accepted OK clears the display, hence the empty text and "0" afterwards; a disabled one keeps
// the digits. The long case has 21 digits, more than a 64-bit integer holds, so it passes only if
// the number stays text.
INSTANTIATE_TEST_SUITE_P(
    Keys, DigitKeyboardTable,
    ::testing::Values(Case{"OneTwoZeroOk", {"1", "2", "0", "ok"}, {"120"}, "", "0"},
                      Case{"DelOnEmpty", {"del"}, {}, "", "0"},
                      Case{"DelAfterTwo", {"4", "5", "del"}, {}, "4", "4"},
                      Case{"OkOnEmptyGivesNoNumber", {"ok"}, {"none"}, "", "0"},
                      Case{"LeadingZerosVanish", {"0", "0", "7"}, {}, "007", "7"},
                      Case{"ZerosOnly", {"0", "0", "ok"}, {"0"}, "", "0"},
                      Case{"ManyDigitsNoOverflow",
                           {"9", "8", "7", "6", "5", "4", "3", "2", "1", "0", "9",
                            "8", "7", "6", "5", "4", "3", "2", "1", "0", "1", "ok"},
                           {"987654321098765432101"},
                           "",
                           "0"},
                      Case{"DisabledOkKeepsTheDigits", {"1", "disableOK", "ok"}, {}, "1", "1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DigitKeyboard, LayoutAndProgrammaticCalls) {
  LayerRun run;
  std::vector<std::string> calls;
  DigitKeyboard pad(
      *run.app, 620, [&](const std::optional<std::string>& n) { calls.push_back(n.value_or("none")); },
      "tabloFont", 10);
  EXPECT_DOUBLE_EQ(pad.tablo().height(), 170);
  EXPECT_DOUBLE_EQ(pad.buttons().y, 190);
  // Three keys and two gaps of 10 share the width: (620 - 20) / 3 = 200.
  const double kw = (620 - 20) / 3.0;
  auto* b5 = pad.key("5");
  ASSERT_NE(b5, nullptr);
  EXPECT_DOUBLE_EQ(b5->buttonWidth(), kw);
  EXPECT_DOUBLE_EQ(b5->x, kw + 10);
  // Rows are 115 apart, so the second starts at 115 and the fourth, holding 0, at 345.
  EXPECT_DOUBLE_EQ(b5->y, 110 + 5);
  EXPECT_EQ(pad.key("ok")->styleId, "digitButtonOk");
  EXPECT_EQ(pad.key("del")->styleId, "digitButton");
  EXPECT_DOUBLE_EQ(pad.key("0")->x, kw + 10);
  EXPECT_DOUBLE_EQ(pad.key("0")->y, 3 * 115);
  // done() without text calls back with 0, told apart from an empty display.
  pad.done();
  pad.done("");
  pad.addDigit("3");
  pad.addDigit("x");  // not a key
  pad.enableOK();
  // "ok" is accepted here like a tapped key. It sends the 3 and clears the display, so the digits
  // added next start afresh.
  pad.addDigit("ok");
  EXPECT_EQ(calls, (std::vector<std::string>{"0", "none", "3"}));
  // The shown digits stay centred on the strip.
  pad.addDigit("1");
  pad.addDigit("2");
  auto b = pad.outTxt().contentBounds();
  EXPECT_NEAR((b.xMin + b.xMax) / 2, 310, 1);
}

}  // namespace
}  // namespace app::layertest
