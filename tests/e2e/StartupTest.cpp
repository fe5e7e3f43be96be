// The start-up with the real banner and overlay: the repeated login of a saved
// account, and its recovery from a transport error.
#include <gtest/gtest.h>

#include "run/SavedLogin.h"
#include "tests/e2e/TerminalRun.h"

namespace app::e2e {
namespace {

// A failed ASSERT returns from this helper alone, and the calling test goes on. The extra
// parentheses keep the commas inside the braces from splitting the macro's argument.
void saveDemoLogin(TerminalRun& run) {
  ASSERT_TRUE((SavedLogin{"demo@liventa.ru", "demo1234", "deymevbty6u8a3i3q4g"}.save(*run.app)));
}

TEST(Startup, ATransportErrorWaitsUnderTheVeilAndLogsInOnceTheNetworkIsBack) {
  RunSetup setup;
  setup.start = false;
  TerminalRun run(setup);
  saveDemoLogin(run);
  // Keeps the peer's address so that the service can be brought back later in the test.
  std::string service = run.app->settings.workUrl;
  run.app->settings.workUrl = "http://127.0.0.1:" + std::to_string(testsup::closedPort()) + "/";
  run.start();
  ASSERT_TRUE(run.script({R"(expect text "Нет связи")", R"(expect text "Включите!")"}));
  // An empty id means that no screen has been opened yet.
  EXPECT_EQ(run.screen(), "");

  // While the network is away the veil stays and nothing opens.
  ASSERT_TRUE(run.script({"net off", "wait 2500", R"(expect text "Нет связи")"}));
  EXPECT_EQ(run.screen(), "");

  // Restored before "net on", so that the retry reaches the peer and not the closed port.
  run.app->settings.workUrl = service;
  ASSERT_TRUE(run.script({"net on", "wait 1500", R"(expect no-text "Нет связи")", "expect screen companies"}));
  EXPECT_EQ(run.app->terminal->userToken, "deymevbty6u8a3i3q4g");
  // The failed attempts went to the closed port and the peer did not see them; the one request is
  // the retry that succeeded.
  EXPECT_EQ(run.requests("POST", "/auth").size(), 1u);
}

TEST(Startup, ARefusedSavedLoginSaysSoAndOpensTheLobby) {
  RunSetup setup;
  setup.start = false;
  TerminalRun run(setup);
  // The password alone is wrong while the saved token is the valid one, so a good token does not
  // spare the user the lobby.
  ASSERT_TRUE((SavedLogin{"demo@liventa.ru", "wrong-password", "deymevbty6u8a3i3q4g"}.save(*run.app)));
  run.start();
  ASSERT_TRUE(run.script({R"(expect notice "Пароль не подходит" critic)", "expect screen lobby"}));
}

TEST(Startup, AnOlderIdFileLosesItsPasswordToTheStoreAndTheLoginStillWorks) {
  RunSetup setup;
  setup.start = false;
  TerminalRun first(setup);
  // The older layout has the password in the second slot. It is written straight to the file,
  // bypassing SavedLogin.
  const std::string old = "[\n  \"demo@liventa.ru\",\n  \"demo1234\",\n  \"deymevbty6u8a3i3q4g\"\n]";
  ASSERT_TRUE(first.rt->fs.writeAtomic(first.documents("id"), old).ok());
  first.start();
  ASSERT_TRUE(first.line("expect screen companies"));
  ASSERT_EQ(first.requests("POST", "/auth").size(), 1u);
  EXPECT_EQ(first.requests("POST", "/auth")[0].field("password"), "demo1234");
  auto id = first.rt->fs.read(first.documents("id"));
  ASSERT_TRUE(id);
  // Searching the raw text finds the password anywhere in the file, not just in its old slot.
  EXPECT_EQ(id->find("demo1234"), std::string::npos) << *id;
  EXPECT_EQ(nlohmann::json::parse(*id), (nlohmann::json{"demo@liventa.ru", "", "deymevbty6u8a3i3q4g"}));

  // The next start: the same documents and store, the password now only in the store.
  TerminalRun second(setup);
  // Both runs are built without starting, so the second sandbox can be filled before its start-up
  // reads it.
  std::filesystem::copy(first.sandbox.path(), second.sandbox.path(),
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  second.start();
  ASSERT_TRUE(second.line("expect screen companies"));
  ASSERT_EQ(second.requests("POST", "/auth").size(), 1u);
  EXPECT_EQ(second.requests("POST", "/auth")[0].field("password"), "demo1234");
  // The comparison is on the file's exact text: another login must leave it unchanged, byte for
  // byte.
  EXPECT_EQ(*second.rt->fs.read(second.documents("id")), *id);
}

}  // namespace
}  // namespace app::e2e
