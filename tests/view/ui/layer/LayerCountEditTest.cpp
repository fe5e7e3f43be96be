/*
 * Steps a record's count up and down and checks the record and id handed back when the layer
 * closes. A table of cases taps buttons on a fixture screen and compares the one JSON answer, and
 * two further tests cover the timing of the close and the layout. OK returns the stepped count,
 * while cancelling returns the count the record came with.
 */
#include <gtest/gtest.h>

#include "tests/view/ui/layer/LayerRun.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/Button.h"
#include "view/ui/cont/Stepper.h"
#include "view/ui/layer/LayerCountEdit.h"

namespace app::layertest {
namespace {

// The count is a Value so that one table can hold whole numbers, fractions and text. The taps are
// button labels, pressed in order, and the last one closes the layer.
struct Case {
  const char* name;
  Value count;
  std::vector<std::string> taps;
  std::string answer;  // the record and the id as the callback got them
};

class LayerCountEditTable : public ::testing::TestWithParam<Case> {};

TEST_P(LayerCountEditTable, StepsAndAnswers) {
  const Case& c = GetParam();
  LayerRun run;
  run.fixture([&c](LayerRun& r) {
    openLayer<LayerCountEdit>(
        *r.app, Value{{"name", "Рама"}, {"count", c.count}}, 1, "black",
        [&r](const Value& rec, const Value& id) {
          r.report(Value::array({rec, id}));
        },
        "r7");
  });
  run.line("open fixture");
  for (auto& t : c.taps) {
    run.line("tap \"" + t + "\"");
    run.run(200);
  }
  // The closing tap has already had 200 ms in the loop, so this makes 450 ms, enough for the
  // answer.
  run.run(250);
  // The whole text must match, so the quotes count too: a text count "12" that came back as the
  // number 12 would fail.
  EXPECT_EQ(run.answers, std::vector<std::string>{c.answer});
  EXPECT_FALSE(run.overlayHas("LayerCountEdit"));
}

// In the cancel case the steps lead from 5 to 5 + 1 + 1 - 1 + 1 = 7, yet 5 comes back. Plus stops
// at 9000000, but a larger count from the record is kept and can be stepped down: 3000000000, too
// big for a signed 32-bit integer, becomes 2999999999.
INSTANTIATE_TEST_SUITE_P(
    Counts, LayerCountEditTable,
    ::testing::Values(
        Case{"TwoUpThenOk", 5, {"+", "+", "OK"}, R"([{"name":"Рама","count":7},"r7"])"},
        Case{"StepsThenCancelKeepTheCount",
             5,
             {"+", "+", "-", "+", "Отмена"},
             R"([{"name":"Рама","count":5},"r7"])"},
        Case{"OkWithoutAStep", 5, {"OK"}, R"([{"name":"Рама","count":5},"r7"])"},
        Case{"ZeroStaysOnMinus", 0, {"-", "OK"}, R"([{"name":"Рама","count":0},"r7"])"},
        Case{"TopStaysOnPlus", 9000000, {"+", "OK"}, R"([{"name":"Рама","count":9000000},"r7"])"},
        // Counts of a file are any number: kept whole, not wrapped or cut.
        Case{"ABigCountSurvivesOk", 3000000000LL, {"OK"}, R"([{"name":"Рама","count":3000000000},"r7"])"},
        Case{"AFractionSurvivesOk", 2.5, {"OK"}, R"([{"name":"Рама","count":2.5},"r7"])"},
        Case{"ATextCountSurvivesOk", "12", {"OK"}, R"([{"name":"Рама","count":"12"},"r7"])"},
        Case{"ABigCountStepsDown", 3000000000LL, {"-", "OK"}, R"([{"name":"Рама","count":2999999999},"r7"])"},
        Case{"AFractionStepsUp", 2.5, {"+", "OK"}, R"([{"name":"Рама","count":3.5},"r7"])"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LayerCountEdit, AnswersOnceAbout400msAfterTheTapAndHasNoBackKey) {
  LayerRun run;
  std::vector<Value> got;
  openLayer<LayerCountEdit>(*run.app, Value{{"count", 2}}, 1, "black",
                            [&](const Value& rec, const Value&) { got.push_back(rec); });
  run.line("key back");
  run.run(600);
  EXPECT_TRUE(run.overlayHas("LayerCountEdit"));
  run.line("tap \"OK\"");
  // Nothing was stepped, so both buttons would answer 2. What shows that the second tap was
  // ignored is the single entry in got.
  run.line("tap \"Отмена\"");
  run.run(350);
  EXPECT_TRUE(got.empty());
  run.run(100);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0]["count"], 2);
}

TEST(LayerCountEdit, LayoutOfTheCaptionStepperAndBar) {
  LayerRun run;
  auto& d = openLayer<LayerCountEdit>(*run.app, Value{{"count", 3}});
  const Layout l = uikit::layoutOf(*run.app);
  const double W = d.boxW, H = d.boxH;
  EXPECT_DOUBLE_EQ(d.step().getValue(), 3);
  EXPECT_NEAR(d.step().height(), 0.8 * buttomBottomH, 1);
  EXPECT_NEAR(d.step().y - (d.slogan().y + d.slogan().height()), 60, 1);
  auto g = d.centralGroup().contentBounds();
  EXPECT_NEAR(g.yMax, H - 1.6 * buttomBottomH, 1);
  EXPECT_NEAR((g.xMin + g.xMax) / 2, W / 2, 1);
  EXPECT_DOUBLE_EQ(d.backBtn().buttonWidth(), W / 2);
  // The second button starts 2 beyond the first one's right edge: at a width of 800 the first is
  // 400 wide and the second begins 402 further right.
  EXPECT_DOUBLE_EQ(d.okBtn().x - d.backBtn().x, W / 2 + 2);
  EXPECT_EQ(d.backBtn().styleId, "backBtn");
  EXPECT_EQ(d.okBtn().styleId, "backBtnActive");
  EXPECT_NEAR(d.bottomNavi().y, H - buttomBottomH, 0.01);
  (void)l;
  d.remove(true);
  run.run(10);
  EXPECT_FALSE(run.overlayHas("LayerCountEdit"));
}

}  // namespace
}  // namespace app::layertest
