/*
 * Checks the layout of a text bar and what a change of its text leaves alone. The fixture builds
 * one run per test and borrows its app; each test then constructs a bar on the stack and reads
 * sizes, positions, child order and colours straight away, with no app time passed. Expected
 * colours go through the same theme lookup and conversion, so a changed palette does not break the
 * tests.
 */
#include "view/ui/panel/TextBar.h"

#include <gtest/gtest.h>

#include "engine/display/TextObject.h"
#include "tests/view/ui/UiRun.h"
#include "view/ui/UiKit.h"

namespace app::test {
namespace {

class TextBarTest : public ::testing::Test {
 protected:
  UiRun run;
  App& app = *run.app;
};

TEST_F(TextBarTest, CentredByDefaultLeftWhenAnyLeftFlagIsGiven) {
  TextBar centred(app, 400, 100, "Назад");
  EXPECT_TRUE(centred.isCenter);
  EXPECT_DOUBLE_EQ(centred.bg().width(), 400);
  EXPECT_DOUBLE_EQ(centred.bg().height(), 100);
  EXPECT_DOUBLE_EQ(centred.text().width(), 380);
  EXPECT_DOUBLE_EQ(centred.text().x, 10);
  // The text sits 10 below the true middle: a text 40 high in this bar gets y = (100 - 40) / 2 +
  // 10 = 40.
  EXPECT_DOUBLE_EQ(centred.text().y, (100 - centred.text().height()) / 2 + 10);
  auto* line = centred.text().label()->findAs<eng::TextObject>("label1");
  EXPECT_EQ(line->style().align, eng::TextAlign::Center);
  EXPECT_EQ(centred.bg().fill.color, uikit::toEng(app.theme.getColor("panelBg")));

  // Passing the last argument is what turns centring off; false and true give the same
  // left-aligned bar.
  for (bool flag : {false, true}) {
    TextBar left(app, 400, 100, "Назад", "cityHeader", "panelBg", 0, flag);
    EXPECT_FALSE(left.isCenter);
    EXPECT_DOUBLE_EQ(left.text().x, 10);
    EXPECT_EQ(left.text().label()->findAs<eng::TextObject>("label1")->style().align, eng::TextAlign::Left);
  }
}

TEST_F(TextBarTest, ChildrenInOrderWithAFaintBottomLine) {
  TextBar bar(app, 300, 80, "Заголовок", "cityHeader", "panelBg", 12);
  ASSERT_EQ(bar.numChildren(), 3);
  EXPECT_EQ(bar.childAt(0), &bar.bg());
  EXPECT_EQ(bar.childAt(1), &bar.line());
  EXPECT_EQ(bar.childAt(2), &bar.text());
  EXPECT_DOUBLE_EQ(bar.bg().cornerRadius, 12);
  EXPECT_DOUBLE_EQ(bar.line().alpha, 0.01);
  EXPECT_DOUBLE_EQ(bar.line().height(), 2);
  EXPECT_DOUBLE_EQ(bar.line().y + 2, 80);
  EXPECT_EQ(bar.line().line().fill.color, uikit::toEng(app.theme.getColor("white")));
}

TEST_F(TextBarTest, WithoutSizesItFitsTheFirstTextAndKeepsThatWidth) {
  TextBar bar(app, std::nullopt, std::nullopt, "Короткий");
  const double first = bar.text().width() + 20;
  EXPECT_DOUBLE_EQ(bar.bg().width(), first);
  const double th = bar.text().height();
  // The height is five thirds of the text height: a text 30 high gives 30 + 20 = 50.
  EXPECT_NEAR(bar.bg().height(), th + 2 * th / 3, 1e-9);

  bar.setText("Гораздо более длинный текст заголовка");
  EXPECT_DOUBLE_EQ(bar.bg().width(), first);
  EXPECT_DOUBLE_EQ(bar.text().width(), first - 20);  // wraps in the kept width
  EXPECT_EQ(bar.text().getText(), "Гораздо более длинный текст заголовка");
  EXPECT_EQ(bar.numChildren(), 3);
}

TEST_F(TextBarTest, AlphasSurviveARedraw) {
  TextBar bar(app, 400, 100, "Раз");
  bar.bgAlpha(0.4);
  bar.textAlpha(0.6);
  bar.setText("Два");
  EXPECT_DOUBLE_EQ(bar.bg().alpha, 0.4);
  EXPECT_DOUBLE_EQ(bar.text().alpha, 0.6);
}

}  // namespace
}  // namespace app::test
