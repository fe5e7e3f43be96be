/*
 * Checks a row of dots: spacing, centring on the origin, and the scales that mark one dot or
 * enlarge the two ends. Dots are numbered from 1 and sit in an inner container, so a position is
 * the sum of both offsets. The marker and the end dots act on the same scale, which makes the
 * order of calls matter.
 */
#include <gtest/gtest.h>

#include "tests/view/ui/ComponentTest.h"
#include "view/ui/panel/Dots.h"

namespace app::test {
namespace {

class DotsTest : public ComponentTest {
 protected:
  // Where the centre of the dot stands relative to the component's origin.
  double centreX(const Dots& d, int i) { return d.dot(i)->x + d.cont()->x; }
};

TEST_F(DotsTest, RowIsCentredOnTheOriginAndUnmarkedAtFirst) {
  auto& d = put(std::make_unique<Dots>(app, 3, 20, 0.3), 400, 50);
  ASSERT_TRUE(d.cont());
  EXPECT_DOUBLE_EQ(d.cont()->alpha, 0.3);
  EXPECT_DOUBLE_EQ(centreX(d, 1), -50);
  EXPECT_DOUBLE_EQ(centreX(d, 2), 0);
  EXPECT_DOUBLE_EQ(centreX(d, 3), 50);  // 2.5 dot sizes apart
  for (int i = 1; i <= 3; ++i) EXPECT_DOUBLE_EQ(d.dot(i)->xScale, 1);
  EXPECT_DOUBLE_EQ(d.dot(1)->radius, 10);
}

TEST_F(DotsTest, SetCountToFiveThenSidersEnlargeTheEnds) {
  auto& d = put(std::make_unique<Dots>(app, 3));
  // A new count leaves the first dot marked at scale 1.5. With a step of 50, five dots run from (1
  // - 3) * 50 = -100 to 100.
  d.setCount(5);
  EXPECT_EQ(d.count, 5);
  EXPECT_EQ(d.curMarker, 1);
  ASSERT_TRUE(d.dot(5));
  EXPECT_DOUBLE_EQ(centreX(d, 1), -100);
  EXPECT_DOUBLE_EQ(centreX(d, 5), 100);
  d.makeSiders(1.5);
  EXPECT_TRUE(d.isSiders);
  EXPECT_DOUBLE_EQ(d.dot(1)->xScale, 2.25) << "the marker's 1.5 times the sider's 1.5";
  EXPECT_DOUBLE_EQ(d.dot(5)->yScale, 1.5);
  for (int i = 2; i <= 4; ++i) EXPECT_DOUBLE_EQ(d.dot(i)->xScale, 1);
  d.makeSiders(2);
  EXPECT_DOUBLE_EQ(d.dot(5)->xScale, 3) << "repeated siders compound";
}

TEST_F(DotsTest, MarkerMovesAndCountZeroChangesNothing) {
  auto& d = put(std::make_unique<Dots>(app, 4));
  d.setMarker(3, 2);
  EXPECT_EQ(d.curMarker, 3);
  EXPECT_DOUBLE_EQ(d.dot(3)->xScale, 2);
  // Moving the marker puts the former dot back to 1; without a second argument the new one gets
  // 1.5.
  d.setMarker(1);
  EXPECT_DOUBLE_EQ(d.dot(3)->xScale, 1);
  EXPECT_DOUBLE_EQ(d.dot(1)->xScale, 1.5);
  // Counts below one are ignored and the four dots stay.
  d.setCount(0);
  d.setCount(-2);
  EXPECT_EQ(d.count, 4);
  EXPECT_TRUE(d.dot(4));
  // Built with zero dots there is no container at all, so callers must check cont() for null.
  auto& none = put(std::make_unique<Dots>(app, 0));
  EXPECT_EQ(none.cont(), nullptr);
}

}  // namespace
}  // namespace app::test
