/*
 * Checks a two-state switch that shows one of two ButtonPic buttons at a time, the one leading to
 * the other state. Since those buttons act after their press fade, a report also arrives only
 * then.
 */
#include <gtest/gtest.h>

#include "tests/view/ui/ComponentTest.h"
#include "view/ui/button/ButtonPic.h"
#include "view/ui/button/Switch.h"

namespace app::test {
namespace {

class SwitchTest : public ComponentTest {
 protected:
  Switch& make() {
    return put(
        std::make_unique<Switch>(app, "scan", "cross", 100, 100, [this](bool s) { reports.push_back(s); }),
        200, 200);
  }
  std::vector<bool> reports;
};

TEST_F(SwitchTest, StartsOnWithoutAReport) {
  auto& s = make();
  EXPECT_TRUE(s.isOn());
  EXPECT_FALSE(s.buttonOn().isVisible);
  EXPECT_TRUE(s.buttonOff().isVisible);
  EXPECT_TRUE(reports.empty());
}

TEST_F(SwitchTest, QuietOffThenATapReportsTrueAfterThePress) {
  auto& s = make();
  // The second argument changes the state without calling the callback.
  s.setActive(false, true);
  EXPECT_TRUE(s.buttonOn().isVisible);
  EXPECT_FALSE(s.buttonOff().isVisible);
  EXPECT_TRUE(reports.empty());
  EXPECT_TRUE(run.tapOn(s.buttonOn()));
  EXPECT_TRUE(reports.empty()) << "after the press look";
  run.run(200);
  EXPECT_EQ(reports, std::vector<bool>{true});
  EXPECT_FALSE(s.buttonOn().isVisible);
  EXPECT_TRUE(s.buttonOff().isVisible);
  // Lets the first button finish its release before the other one is tapped.
  run.run(400);
  EXPECT_TRUE(run.tapOn(s.buttonOff()));
  run.run(200);
  EXPECT_EQ(reports, (std::vector<bool>{true, false}));
  EXPECT_EQ(floorTaps, 0);
}

}  // namespace
}  // namespace app::test
