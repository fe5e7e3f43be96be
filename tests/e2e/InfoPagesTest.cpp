// The information pages "menu" and "recommend" in the program's run.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/e2e/TerminalRun.h"
#include "view/screens/leisure/InfoPages.h"

namespace app::e2e {
namespace {

struct InfoRun : TerminalRun {
  InfoRun() : TerminalRun(setup()) {
    registerInfoPages(rt->scenes, *app);
    start();
    run(2500);  // the start-up's notice is gone
  }
  static RunSetup setup() {
    RunSetup s;
    s.start = false;
    return s;
  }
  std::filesystem::path shot(const std::string& name) {
    auto dir = std::filesystem::path(LIVENTA_BINARY_DIR) / "shots" / "leisure";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(rt->writeShot(dir / name));
    return dir / name;
  }
  int console(const std::string& line) const {
    int n = 0;
    for (auto& e : events("console")) n += e.value("line", "") == line;
    return n;
  }
};

TEST(InfoMenu, ItsButtonsDropInAndLeadToTheirPages) {
  InfoRun run;
  ASSERT_TRUE(run.script({"open menu", "wait 100"}));
  // Dropping in: still above their places.
  auto* first = run.rt->currentView()->find("obj1");
  ASSERT_NE(first, nullptr);
  EXPECT_LT(first->y, 0);
  ASSERT_TRUE(run.script({"wait 1300", R"(expect text "о проекте")", R"(expect text "рекомендации")",
                          R"(expect text "статистика ...")", R"(expect text "←")"}));
  EXPECT_DOUBLE_EQ(first->y, 0);
  EXPECT_DOUBLE_EQ(first->alpha, 1);
  run.shot("menu.png");

  // "about" and "preStats" come with other pages: the change says so and stays.
  ASSERT_TRUE(run.script({R"(tap "о проекте")", "wait 700", "expect screen menu"}));
  EXPECT_EQ(run.console("@ gotoScreen: no screen about"), 1);
  ASSERT_TRUE(run.script({R"(tap "статистика ...")", "wait 700", "expect screen menu"}));
  EXPECT_EQ(run.console("@ gotoScreen: no screen preStats"), 1);
  ASSERT_TRUE(run.script({R"(tap "рекомендации")", "wait 700", "expect screen recommend"}));
  ASSERT_TRUE(run.script({R"(tap "←")", "wait 700", "expect screen menu", "wait 1300", R"(tap "←")", "wait 700",
                          "expect screen lobby"}));
}

TEST(Recommend, ShowsTheRecommendationsAndLeadsBackOrToTheThanks) {
  InfoRun run;
  ASSERT_TRUE(run.script({"open recommend", "wait 700", R"(expect text "Рекомендации")",
                          R"(expect text "Как пользоваться гостевой картой")", R"(expect text "Отблагодарить")"}));
  run.shot("recommend.png");
  ASSERT_TRUE(run.script({R"(tap "Отблагодарить")", "wait 700", "expect screen recommend"}));
  EXPECT_EQ(run.console("@ gotoScreen: no screen donate"), 1);
  ASSERT_TRUE(run.script({R"(tap "←")", "wait 700", "expect screen menu"}));
}

}  // namespace
}  // namespace app::e2e
