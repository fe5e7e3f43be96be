/*
 * Checks a pager with a left and a right button. A tap moves cur by one within 1 to count and
 * passes the new number to the callback, and a button that can lead no further fades out. Tests
 * wait 350 ms before reading a faded alpha.
 */
#include <gtest/gtest.h>

#include "tests/view/ui/ComponentTest.h"
#include "view/ui/button/Button.h"
#include "view/ui/panel/SideButtons.h"

namespace app::test {
namespace {

class SideButtonsTest : public ComponentTest {
 protected:
  SideButtons& make(int cur, int count) {
    return put(
        std::make_unique<SideButtons>(app, 800, 100, cur, count, [this](int i) { changes.push_back(i); }), 0,
        500);
  }
  // The numbers passed to the callback, in order.
  std::vector<int> changes;
};

TEST_F(SideButtonsTest, OneOfOneHidesBothAndTapsCallNothing) {
  auto& s = make(1, 1);
  EXPECT_DOUBLE_EQ(s.bLeft().alpha, 0);
  run.run(350);
  EXPECT_DOUBLE_EQ(s.bRight().alpha, 0);
  // Calling the handler directly skips hit testing, so this checks the range limit itself and not
  // just that a hidden button can't be touched.
  s.left_btn().bg().onTap({});
  s.right_btn().bg().onTap({});
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(s.cur, 1);
}

TEST_F(SideButtonsTest, StepsWithinTheCountAndFadesAtTheEnds) {
  auto& s = make(2, 3);
  EXPECT_DOUBLE_EQ(s.bRight().x + s.right_btn().buttonWidth(), 800) << "right edge at the width";
  // 800 / 6 is about 133.3, so the right button starts near 666.7.
  EXPECT_NEAR(s.left_btn().buttonWidth(), 800.0 / 6, 1e-9);
  run.run(350);
  EXPECT_DOUBLE_EQ(s.bLeft().alpha, 1);
  EXPECT_TRUE(run.tapOn(s.right_btn().bg()));
  run.run(350);
  EXPECT_EQ(s.cur, 3);
  EXPECT_DOUBLE_EQ(s.bRight().alpha, 0);
  s.right_btn().bg().onTap({});  // hidden, but its press goes nowhere either
  EXPECT_TRUE(run.tapOn(s.left_btn().bg()));
  // The second tap comes before the first one's fade has ended and still counts: from 3 the pager
  // goes to 2 and then 1.
  EXPECT_TRUE(run.tapOn(s.left_btn().bg()));
  run.run(350);
  EXPECT_EQ(changes, (std::vector<int>{3, 2, 1}));
  EXPECT_DOUBLE_EQ(s.bLeft().alpha, 0);
  EXPECT_DOUBLE_EQ(s.bRight().alpha, 1);
}

TEST_F(SideButtonsTest, CallbackThatRemovesThePagerEndsQuietly) {
  SideButtons* self = nullptr;
  // The callback removes the pager during its own tap, so the handler must cope with losing it
  // halfway. self is filled in afterwards, which is early enough because the callback waits for a
  // tap.
  auto& s = put(std::make_unique<SideButtons>(app, 800, 100, 1, 3, [&self](int) { self->removeSelf(); }));
  self = &s;
  eng::Weak<SideButtons> alive(&s);
  EXPECT_TRUE(run.tapOn(s.right_btn().bg()));
  run.run(400);
  EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace app::test
