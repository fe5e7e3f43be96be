/*
 * Exercises an on/off dot that starts on, flips when its background is tapped, and shows "off" by
 * dimming to 0.2.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/view/ui/UiRun.h"
#include "view/ui/cont/SwitchDot.h"

namespace app::test {
namespace {

TEST(SwitchDot, TapsFlipAndReport) {
  UiRun run;
  std::vector<bool> got;
  auto& s = run.scene().insert(
      std::make_unique<SwitchDot>(*run.app, 120, 80, "brand", [&](bool on) { got.push_back(on); }));
  EXPECT_TRUE(s.getValue());
  EXPECT_DOUBLE_EQ(s.getW(), 80);
  // The dot takes the smaller side, 80, and is centred: (120 - 80) / 2 = 20, with radius 80 / 2 =
  // 40.
  EXPECT_DOUBLE_EQ(s.dot().x, 20);
  EXPECT_DOUBLE_EQ(s.dot().cornerRadius, 40);
  ASSERT_TRUE(run.tapOn(s.bg()));
  EXPECT_FALSE(s.getValue());
  EXPECT_DOUBLE_EQ(s.dot().alpha, 0.2);
  ASSERT_TRUE(run.tapOn(s.bg()));
  EXPECT_DOUBLE_EQ(s.dot().alpha, 1);
  EXPECT_EQ(got, (std::vector<bool>{false, true}));
  // The switch is on already, and neither value may turn it off.
  s.setActive("yes");
  s.setActive(1);
  EXPECT_TRUE(s.getValue());
  s.setActive(false);
  EXPECT_FALSE(s.getValue());
  EXPECT_DOUBLE_EQ(s.dot().alpha, 0.2);
  EXPECT_EQ(got.size(), 2u);  // setActive reports nothing
}

TEST(SwitchDot, NoDimKeepsTheLook) {
  UiRun run;
  // The final true turns dimming off: the value flips but alpha stays 1. A null callback is
  // accepted.
  auto& s = run.scene().insert(std::make_unique<SwitchDot>(*run.app, 60, 60, "green", nullptr, true));
  ASSERT_TRUE(run.tapOn(s.bg()));
  EXPECT_FALSE(s.getValue());
  EXPECT_DOUBLE_EQ(s.dot().alpha, 1);
}

}  // namespace
}  // namespace app::test
