/*
 * Checks a header strip with one text at each side over a coloured background. Positions are taken
 * from the drawn bounds, so they hold whatever the text's alignment or origin is. The second test
 * replaces both texts and then changes their alpha and the background, which must act on the new
 * texts.
 */
#include <gtest/gtest.h>

#include "main/Paint.h"
#include "tests/view/ui/ComponentTest.h"
#include "view/ui/panel/HeaderSplit.h"
#include "view/ui/text/Text.h"

namespace app::test {
namespace {

class HeaderSplitTest : public ComponentTest {};

TEST_F(HeaderSplitTest, LeftTextAtTheMarginRightTextEndingAtTheOtherMargin) {
  auto& h = put(std::make_unique<HeaderSplit>(app, 800, 100, "Итого", "1 500 ₽", "basicText", "basicText",
                                              "panelBg"));
  // Both pointers are used below, so the test stops here if either text is absent.
  ASSERT_TRUE(h.txt1() && h.txt2());
  EXPECT_DOUBLE_EQ(h.bg().width(), 800);
  EXPECT_DOUBLE_EQ(h.bg().height(), 100);
  EXPECT_DOUBLE_EQ(h.txtG()->y, 60);  // half the height plus 10
  EXPECT_NEAR(box(*h.txt1()).xMin, 40, 0.5);
  // The right text ends at 800 - 40 = 760, mirroring the left one's margin of 40.
  EXPECT_NEAR(box(*h.txt2()).xMax, 760, 0.5);
  EXPECT_EQ(h.txt2()->isCenter, HAlign::Right);
  const double mid = (box(*h.txt1()).yMin + box(*h.txt1()).yMax) / 2;
  EXPECT_NEAR(mid, 60, 0.5) << "centred on the line";
}

TEST_F(HeaderSplitTest, SetTextReplacesBothAndAlphasAndColourFollow) {
  auto& h = put(std::make_unique<HeaderSplit>(app, 600, 80, "a", "b", "basicText", "basicText", "panelBg"));
  h.setText("Левый", "Правый");
  // A third child would mean that the former text group was left behind.
  EXPECT_EQ(h.numChildren(), 2) << "bg and one txtG";
  EXPECT_EQ(h.txt1()->getText(), "Левый");
  EXPECT_EQ(h.txt2()->getText(), "Правый");
  h.setAlpha1(0.3);
  // Without an argument the alpha is 1, and setBgColor() likewise falls back to the green header
  // colour.
  h.setAlpha2();
  EXPECT_DOUBLE_EQ(h.txt1()->alpha, 0.3);
  EXPECT_DOUBLE_EQ(h.txt2()->alpha, 1);
  h.setBgColor();
  EXPECT_EQ(h.bg().fill.color.r, toEng(app.theme.getColor("greenHeaderBgColor")).r);
}

}  // namespace
}  // namespace app::test
