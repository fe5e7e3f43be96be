// The start-up with the real banner and overlay: the repeated login of a saved
// account, and its recovery from a transport error.
#include <gtest/gtest.h>

#include "main/SavedLogin.h"
#include "tests/e2e/TerminalRun.h"

namespace app::e2e {
namespace {

void saveDemoLogin(TerminalRun& run) {
  ASSERT_TRUE((SavedLogin{"demo@liventa.ru", "demo1234", "demotoken5f1c2b7a9e"}.save(*run.app)));
}

TEST(Startup, ATransportErrorWaitsUnderTheVeilAndLogsInOnceTheNetworkIsBack) {
  RunSetup setup;
  setup.start = false;
  TerminalRun run(setup);
  saveDemoLogin(run);
  std::string service = run.app->settings.workUrl;
  run.app->settings.workUrl = "http://127.0.0.1:" + std::to_string(testsup::closedPort()) + "/";
  run.start();
  ASSERT_TRUE(run.script({R"(expect text "Нет связи")", R"(expect text "Включите!")"}));
  EXPECT_EQ(run.screen(), "");

  // While the network is away the veil stays and nothing opens.
  ASSERT_TRUE(run.script({"net off", "wait 2500", R"(expect text "Нет связи")"}));
  EXPECT_EQ(run.screen(), "");

  run.app->settings.workUrl = service;
  ASSERT_TRUE(run.script({"net on", "wait 1500", R"(expect no-text "Нет связи")", "expect screen companies"}));
  EXPECT_EQ(run.app->userToken, "demotoken5f1c2b7a9e");
  EXPECT_EQ(run.requests("POST", "/auth").size(), 1u);
}

TEST(Startup, ARefusedSavedLoginSaysSoAndOpensTheLobby) {
  RunSetup setup;
  setup.start = false;
  TerminalRun run(setup);
  ASSERT_TRUE((SavedLogin{"demo@liventa.ru", "wrong-password", "demotoken5f1c2b7a9e"}.save(*run.app)));
  run.start();
  ASSERT_TRUE(run.script({R"(expect notice "Пароль не подходит" critic)", "expect screen lobby"}));
}

}  // namespace
}  // namespace app::e2e
