/*
 * Drives the discount layer from its opening with a percentage to the callback that receives the
 * typed sum. The fixture opens the layer in a headless run and gathers each reported sum in a
 * vector, so the vector shows both the value and how often the callback ran. Tests type a sum,
 * close the layer by OK, the back key or "<", and run the clock past the fade before checking,
 * since the report comes only after it. The parsing of typed text is also tested alone, through
 * sumFromText.
 */
#include "view/screens/terminal/DiscountLayer.h"

#include <gtest/gtest.h>

#include "tests/view/screens/terminal/CardLayerRun.h"
#include "view/ui/text/Text.h"

namespace app {
namespace {

using cardtest::CardLayerRun;

struct DiscountFixture {
  explicit DiscountFixture(double percent) {
    // The callback captures this, so the fixture must stay where it was built and not be copied or
    // moved.
    layer = &openLayer<DiscountLayer>(*run.app, 500, percent, [this](double sum) { sums.push_back(sum); });
    run.run(600);
  }
  std::string discountText() const { return layer->discountTxt().getText(); }
  std::string resultText() const { return layer->resultTxt().getText(); }
  eng::Keyboard& keyboard() { return run.rt->native.keyboard(); }
  CardLayerRun run;
  // Turns null once the layer is destroyed, which is how the tests see that closing has finished.
  eng::Weak<DiscountLayer> layer;
  std::vector<double> sums;
};

TEST(DiscountLayer, ShowsTheDiscountAndReportsTheTypedSum) {
  struct Case {
    double percent;
    const char* typed;
    const char* discount;
    const char* result;
    double reported;
  };
  // The result is the sum less the discount: 999 less 15% (149.85) gives 849,15. The callback
  // still gets the full 999, not the reduced amount.
  const std::vector<Case> cases = {
      {15, "999", "Скидка 15%", "849,15 ₽", 999},
      {10, "1000", "Скидка 10%", "900,00 ₽", 1000},
      {7.5, "100", "Скидка 7.5%", "92,50 ₽", 100},
      {100, "250", "Скидка 100%", "0,00 ₽", 250},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.typed);
    DiscountFixture f(c.percent);
    ASSERT_TRUE(f.layer->summText());
    EXPECT_EQ(f.keyboard().focused(), f.layer->summText());  // the field has the focus at once
    f.run.line(std::string("type \"Сумма чека\" \"") + c.typed + "\"");
    EXPECT_EQ(f.discountText(), c.discount);
    EXPECT_EQ(f.resultText(), c.result);
    f.run.line("tap \"OK\"");
    f.run.run(100);
    EXPECT_TRUE(f.sums.empty());  // reported after the fade-out
    f.run.run(500);
    EXPECT_EQ(f.sums, std::vector<double>{c.reported});
    EXPECT_FALSE(f.layer);
    EXPECT_EQ(f.keyboard().focused(), nullptr);
  }
}

TEST(DiscountLayer, OkWithNothingTypedReportsZero) {
  DiscountFixture f(15);
  EXPECT_EQ(f.discountText(), "");
  EXPECT_EQ(f.resultText(), "");
  f.run.line("tap \"OK\"");
  f.run.run(600);
  EXPECT_EQ(f.sums, std::vector<double>{0});
}

TEST(DiscountLayer, AnEmptiedFieldReportsZeroNotTheLastDigit) {
  DiscountFixture f(15);
  f.run.line("type \"Сумма чека\" \"12\"");
  EXPECT_EQ(f.layer->sum(), 12);
  ASSERT_TRUE(f.keyboard().backspace().ok());
  EXPECT_EQ(f.layer->sum(), 1);
  // The second backspace takes the field from "1" to empty; the sum of 1 must not survive it, so
  // OK reports 0.
  ASSERT_TRUE(f.keyboard().backspace().ok());
  EXPECT_EQ(f.discountText(), "");
  EXPECT_EQ(f.resultText(), "");
  f.run.line("tap \"OK\"");
  f.run.run(600);
  EXPECT_EQ(f.sums, std::vector<double>{0});
}

TEST(DiscountLayer, TypedTextsReadAsSums) {
  // Either a comma or a point may split the number, once, and outer spaces are dropped. At least
  // one digit is needed; signs, exponents, words and the names of special floating-point values
  // give no sum.
  const std::vector<std::pair<std::string, std::optional<double>>> cases = {
      {"999", 999}, {" 42 ", 42}, {"12,5", 12.5}, {"12.5", 12.5}, {",5", 0.5}, {"7.", 7},
      {"", std::nullopt}, {"  ", std::nullopt}, {",", std::nullopt}, {"1,2,3", std::nullopt},
      {"1.2.3", std::nullopt}, {"-5", std::nullopt}, {"1e3", std::nullopt}, {"12 руб", std::nullopt},
      {"inf", std::nullopt}, {"nan", std::nullopt}};
  for (auto& [text, sum] : cases) EXPECT_EQ(DiscountLayer::sumFromText(text), sum) << "'" << text << "'";
}

TEST(DiscountLayer, TheBackKeyReportsLikeOk) {
  DiscountFixture f(10);
  f.run.line("type \"Сумма чека\" \"300\"");
  f.run.line("key back");
  f.run.run(600);
  EXPECT_EQ(f.sums, std::vector<double>{300});
}

TEST(DiscountLayer, LessThanClosesWithoutAReportAndFreesTheBackKey) {
  DiscountFixture f(10);
  size_t before = 0;
  f.run.line("type \"Сумма чека\" \"300\"");
  f.run.line("tap \"<\"");
  // Counted during the fade, to be compared with the count after the layer is gone.
  before = f.run.rt->input.keyListeners();
  f.run.run(600);
  EXPECT_FALSE(f.layer);
  // False means that no listener took the key, so the closed layer no longer holds it.
  EXPECT_FALSE(f.run.rt->input.key({"back", eng::KeyEvent::Phase::Down}));
  EXPECT_TRUE(f.sums.empty());
  EXPECT_LE(f.run.rt->input.keyListeners(), before);
}

TEST(DiscountLayer, NothingChangesOnceClosingHasBegun) {
  DiscountFixture f(10);
  f.run.line("type \"Сумма чека\" \"300\"");
  f.run.line("tap \"OK\"");
  f.run.run(100);
  // Typing, a second OK, "<" and the back key during the fade change nothing.
  (void)f.keyboard().typeText("9");
  // Both ways of closing are tried again while the first is under way; the first one, with its
  // report, must win.
  f.layer->remove(true);
  f.layer->remove(false);
  f.run.rt->key("back");
  f.run.run(600);
  EXPECT_EQ(f.sums, std::vector<double>{300});
  // The run clears its trace before the layer opens, so exactly one open and one close may appear.
  EXPECT_EQ(f.run.layers(), (std::vector<std::string>{"DiscountLayer:open", "DiscountLayer:close"}));
}

TEST(DiscountLayer, Shot) {
  DiscountFixture f(15);
  f.run.line("type \"Сумма чека\" \"999\"");
  f.run.run(100);
  f.run.shot("DiscountLayer.png");
}

}  // namespace
}  // namespace app
