// The stolen-device panel behind the hidden footer button: the account's
// users, and the logout when the service has blocked the device.
#include <gtest/gtest.h>

#include "tests/e2e/TerminalRun.h"

namespace app::e2e {
namespace {

TEST(StolenDevice, ThePanelListsTheAccountsUsers) {
  TerminalRun run;
  ASSERT_TRUE(run.loginDemo());
  run.reveal("footer.alertBut");
  ASSERT_TRUE(run.script({"tap @footer.alertBut", "wait 700", R"(expect text "Кого отключить?")",
                          R"(expect text "Кассир зала")", R"(expect text "Кассир бара")",
                          R"(expect text "Администратор")", R"(tap "Кассир бара")", "wait 300",
                          R"(expect text "Кого отключить?")"}));
  auto posts = run.requests("POST", "/");
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].body, R"({"par":{"action":"userList","token":"demotoken5f1c2b7a9e"}})");
  ASSERT_TRUE(run.script({R"(tap "<")", "wait 700", R"(expect no-text "Кого отключить?")",
                          "expect screen companies"}));
}

TEST(StolenDevice, ABlockedDeviceLogsOut) {
  TerminalRun run;
  ASSERT_TRUE(run.script({R"(type "Логин" "stolen@liventa.ru")", R"(type "Пароль" "stolen1234")", R"(tap "Войти")",
                          "wait 700", "expect screen companies"}));
  run.reveal("footer.alertBut");
  ASSERT_TRUE(run.script({"tap @footer.alertBut", "wait 1500", "expect screen lobby",
                          R"(expect notice "Устройство в угоне. Местоположение зафиксировано, выезжаем." critic)",
                          R"(expect no-text "Кого отключить?")"}));
}

TEST(StolenDevice, TheLoginScreensHiddenButtonOpensThePanelToo) {
  TerminalRun run;
  ASSERT_TRUE(run.loginDemo());
  ASSERT_TRUE(run.script({"open lobby", "wait 700"}));
  run.reveal("footer.alertBut");
  // The white sheet of the hidden footer lies over it: reveal what is above it.
  auto* sheet = run.rt->currentView()->findPath("footer.updateBg");
  ASSERT_NE(sheet, nullptr);
  sheet->isVisible = false;
  ASSERT_TRUE(run.script({"tap @footer.alertBut", "wait 700", R"(expect text "Кассир зала")"}));
}

}  // namespace
}  // namespace app::e2e
