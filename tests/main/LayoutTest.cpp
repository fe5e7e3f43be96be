/*
 * Pins the numbers of the page layout: the getters for one content size, the positions of grid and
 * list items, and the factor that fits one size into another. The functions are called directly
 * with plain values, so no app or scene is needed.
 */
#include "main/Layout.h"

#include <gtest/gtest.h>

namespace app {

TEST(Layout, GettersFollowTheContentSize) {
  // Expected values follow from 800 by 1400: the content width is 800 less 40 on both sides, 720,
  // and an object 100 wide is centred at (800 - 100) / 2 = 350.
  const Layout l{800, 1400};
  struct Case {
    const char* name;
    double got, want;
  } cases[] = {{"getScreenW", l.getScreenW(), 800},        {"getScreenH", l.getScreenH(), 1400},
               {"getCenterX", l.getCenterX(), 400},        {"getContentX", l.getContentX(), 40},
               {"getContentTopY", l.getContentTopY(), 30}, {"getHeaderH", l.getHeaderH(), 130},
               {"getPureContentY", l.getPureContentY(), 100}, {"getContentY", l.getContentY(), 160},
               {"getFooterY", l.getFooterY(), 1300},       {"getContentW", l.getContentW(), 720},
               {"getContentH", l.getContentH(), 1110},     {"getContentHeight", l.getContentHeight(), 1340},
               {"getContentHeightWithFooter", l.getContentHeightWithFooter(), 1240},
               {"getPureContentHeight", l.getPureContentHeight(), 1200},
               {"getContentFullH", l.getContentFullH(), 1210}, {"getContentFullHClean", l.getContentFullHClean(), 1270},
               {"getLowestY", l.getLowestY(), 1370},       {"getSiderW", l.getSiderW(), 700},
               {"getContentCenterYWithFooter", l.getContentCenterYWithFooter(), 620},
               {"getContentCenterX", l.getContentCenterX(100), 350}, {"getContentCenterY", l.getContentCenterY(100), 650},
               {"getFooterH", l.getFooterH(), 100},         {"getCornersHSpace", l.getCornersHSpace(), 30}};
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.name;
}

TEST(Layout, GridRowsStepByFirstHeightAndHalfGap) {
  const std::vector<Size> four(4, Size{50, 40});
  EXPECT_EQ(gridPositions(2, four, 10), (std::vector<Point>{{0, 0}, {60, 0}, {0, 45}, {60, 45}}));
  // Widths 10 and 20 with gap 2 put the items at 0, 12 and 34. The second row starts at 21: the
  // height 20 of the item that opens it plus half the gap.
  EXPECT_EQ(gridPositions(3, {{10, 10}, {20, 10}, {30, 10}, {40, 20}, {5, 5}}, 2),
            (std::vector<Point>{{0, 0}, {12, 0}, {34, 0}, {0, 21}, {42, 21}}));
  // Here the whole gap counts: 100 + 20 + 1 = 121, then 121 + 30 + 1 = 152.
  EXPECT_EQ(listTops(100, {{1, 20}, {1, 30}, {1, 5}}, 1), (std::vector<double>{100, 121, 152}));
}

TEST(Layout, FitKeepsProportions) {
  EXPECT_EQ(fitFactor({200, 100}, 100, 100), 0.5);
  EXPECT_EQ(fitFactor({50, 50}, 100, 100), 2);
  // The last argument forbids enlarging, so a fit that needs factor 2 gives no result, while
  // shrinking by 0.25 still works.
  EXPECT_FALSE(fitFactor({50, 50}, 100, 100, false));
  EXPECT_EQ(fitFactor({100, 400}, 100, 100, false), 0.25);
  EXPECT_FALSE(fitFactor({0, 10}, 100, 100));
}

}  // namespace app
