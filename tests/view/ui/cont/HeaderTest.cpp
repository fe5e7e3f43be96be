/*
 * Checks which buttons a header bar shows for each type, where it places them, and what tapping
 * them does. The back button changes the current scene and the settings button calls the action
 * passed in, so the fixture registers scenes for the back taps to reach.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "run/Navigation.h"
#include "tests/view/ui/ComponentTest.h"
#include "view/ui/button/ImgButton.h"
#include "view/ui/cont/Header.h"
#include "view/ui/text/Text.h"

namespace app::test {
namespace {

class HeaderTest : public ComponentTest {
 protected:
  void SetUp() override {
    ComponentTest::SetUp();
    // Empty scenes are enough here: the tests look only at the current scene id.
    for (const char* id : {"lobby", "companies"})
      run.rt->scenes.add(id, [] { return std::make_unique<eng::Scene>(); });
  }
};

// One row per header type: 1 shows both buttons, 2 only back, 3 neither, 4 only settings. The
// title shows in all four.
struct TypeCase {
  int type;
  bool back, settings;
};
class HeaderTypeTest : public HeaderTest, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(HeaderTypeTest, TypeChoosesTheButtons) {
  auto& h = put(std::make_unique<Header>(app, GetParam().type, "Заголовок"));
  EXPECT_EQ(h.back_btn().isVisible, GetParam().back);
  EXPECT_EQ(h.settings_btn().isVisible, GetParam().settings);
  EXPECT_TRUE(h.text().isVisible);
  EXPECT_EQ(h.text().getText(), "Заголовок");
}

INSTANTIATE_TEST_SUITE_P(Types, HeaderTypeTest,
                         ::testing::Values(TypeCase{1, true, true}, TypeCase{2, true, false},
                                           TypeCase{3, false, false}, TypeCase{4, false, true}));

TEST_F(HeaderTest, BarPlacesItsButtonsAndCentresTheTitle) {
  auto& h = put(std::make_unique<Header>(app, 1, "Руны"));
  EXPECT_DOUBLE_EQ(h.boxW, 800);
  EXPECT_DOUBLE_EQ(h.boxH, 100);
  EXPECT_DOUBLE_EQ(h.bg().width(), 800);
  EXPECT_EQ(h.bg().fill.kind, eng::Paint::Kind::None);
  EXPECT_DOUBLE_EQ(h.back_btn().x, 30);
  EXPECT_DOUBLE_EQ(h.back_btn().y, 30);
  // The right margin mirrors the left one: 800 - 30 = 770, while the title centres on 800 / 2 =
  // 400.
  EXPECT_NEAR(box(h.settings_btn()).xMax, 770, 0.5);
  EXPECT_DOUBLE_EQ(h.settings_btn().y, 30);
  EXPECT_NEAR((box(h.text()).xMin + box(h.text()).xMax) / 2, 400, 0.5);
  EXPECT_EQ(h.backScreenId, "back");
  EXPECT_FALSE(h.panelStatus);
}

TEST_F(HeaderTest, BackGoesToItsTargetAndSettingsCallsItsAction) {
  int settings = 0;
  // Both headers share this counter, so the final value of 1 also proves that the back tap did not
  // call the settings action.
  auto& h = put(std::make_unique<Header>(app, 1, "", "companies", "", [&] { ++settings; }));
  run.tapOn(h.back_btn());
  // Gives the scene change time to finish before the id is read.
  run.run(700);
  EXPECT_EQ(run.rt->scenes.currentId(), "companies");
  auto& h2 = put(std::make_unique<Header>(app, 1, "", "lobby", "", [&] { ++settings; }));
  run.tapOn(h2.settings_btn());
  run.run(200);
  EXPECT_EQ(settings, 1);
}

TEST_F(HeaderTest, SettingsTapWithoutAnActionDoesNothing) {
  auto& h = put(std::make_unique<Header>(app, 4));
  // The button still takes the tap with no action set, so it does not fall through to what lies
  // behind.
  EXPECT_TRUE(run.tapOn(h.settings_btn()));
  run.run(300);
  EXPECT_EQ(floorTaps, 0);
  EXPECT_EQ(run.rt->scenes.currentId(), "");
}

}  // namespace
}  // namespace app::test
