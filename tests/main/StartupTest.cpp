#include "main/Startup.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "AppRun.h"
#include "main/SavedLogin.h"

namespace app::test {
namespace {

std::string slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void saveLogin(AppRun& run, const std::string& token = "saved-token") {
  ASSERT_TRUE((SavedLogin{"staff@venue.ru", "p&ss=1", token}.save(*run.app)));
}

TEST(Startup, FirstStartOnlineOpensLobbyWithNoRequest) {
  AppRun run;
  startup(*run.app, {});
  run.run(700);
  EXPECT_EQ(run.screen(), "lobby");
  EXPECT_EQ(run.peer.count(), 0u);
  EXPECT_FALSE(run.app->theme.FONTS.empty());
  EXPECT_FALSE(run.app->LABELS.empty());
}

TEST(Startup, SavedLoginOfflineOpensCompaniesWithTheSavedToken) {
  AppRun run;
  saveLogin(run);
  run.rt->http.setNetworkOn(false);
  startup(*run.app, {});
  run.run(700);
  EXPECT_EQ(run.screen(), "companies");
  EXPECT_EQ(run.app->userToken, "saved-token");
  EXPECT_EQ(run.app->userPass, "p&ss=1");
  EXPECT_TRUE(run.notices.said.empty());
}

TEST(Startup, SavedLoginIsKeptOutOfTheFileAndOutOfTheTrace) {
  AppRun run;
  saveLogin(run);
  std::string file = slurp(run.rt->fs.path("id", eng::Dir::Documents));
  EXPECT_EQ(file.find("p&ss=1"), std::string::npos);
  EXPECT_NE(file.find("staff@venue.ru"), std::string::npos);
  run.peer.on("POST", "/auth", {200, R"({"success":true,"token":"new"})"});
  startup(*run.app, {});
  run.run(700);
  for (auto& e : run.rt->trace.events()) {
    EXPECT_EQ(e.dump().find("p&ss"), std::string::npos) << e.dump();
    EXPECT_EQ(e.dump().find("saved-token"), std::string::npos) << e.dump();
  }
}

struct AuthCase {
  std::string reply;
  std::string screen;
  bool refused;
  friend void PrintTo(const AuthCase& c, std::ostream* os) { *os << c.reply; }
};

class StartupAuth : public ::testing::TestWithParam<AuthCase> {};

TEST_P(StartupAuth, JudgesTheRepeatedLogin) {
  AppRun run;
  saveLogin(run);
  auto idBefore = slurp(run.rt->fs.path("id", eng::Dir::Documents));
  run.peer.on("POST", "/auth", {200, GetParam().reply, "application/json"});
  startup(*run.app, {});
  run.run(700);
  EXPECT_EQ(run.screen(), GetParam().screen);
  ASSERT_EQ(run.peer.count("POST", "/auth"), 1u);
  EXPECT_EQ(run.peer.last()->body, "email=staff%40venue%2Eru&password=p%26ss%3D1");
  if (GetParam().refused) {
    ASSERT_EQ(run.notices.said.size(), 1u);
    EXPECT_EQ(run.notices.said[0].text, "Пароль не подходит");
    EXPECT_EQ(run.notices.said[0].kind, "critic");
  } else {
    EXPECT_TRUE(run.notices.said.empty());
  }
  // Neither outcome rewrites the saved login, and the saved token stays in use.
  EXPECT_EQ(slurp(run.rt->fs.path("id", eng::Dir::Documents)), idBefore);
  EXPECT_EQ(run.app->userToken, "saved-token");
}

INSTANTIATE_TEST_SUITE_P(Replies, StartupAuth,
                         ::testing::Values(AuthCase{R"({"success":true,"token":"other"})", "companies", false},
                                           AuthCase{R"({"success":false,"message":"Invalid password"})", "lobby",
                                                    true},
                                           AuthCase{"<html>502</html>", "lobby", true},
                                           AuthCase{R"({"token":"x"})", "lobby", true}));

TEST(Startup, TransportErrorWaitsUnderTheVeilAndLogsInWhenTheNetworkIsBack) {
  AppRun run;
  saveLogin(run);
  std::string goodUrl = run.app->settings.workUrl;
  run.app->settings.workUrl = "http://127.0.0.1:" + std::to_string(testsup::closedPort()) + "/";
  run.peer.on("POST", "/auth", {200, R"({"success":true})"});
  startup(*run.app, {});
  run.run(700);
  EXPECT_EQ(run.screen(), "");
  EXPECT_EQ(run.veils.calls, (std::vector<std::string>{"noConnectScreen"}));
  ASSERT_EQ(run.veils.onBack.size(), 1u);

  run.app->settings.workUrl = goodUrl;
  run.veils.on = false;
  run.veils.onBack[0]();  // the veil lifted because the network is back
  run.run(700);
  EXPECT_EQ(run.screen(), "companies");
  EXPECT_EQ(run.peer.count("POST", "/auth"), 1u);
}

TEST(Startup, DoLogoutKeepsTheLoginState) {
  AppRun run;
  run.app->userToken = "t";
  run.app->company = Value{{"name", "C"}};
  doLogout(*run.app);
  run.run(600);
  EXPECT_EQ(run.screen(), "lobby");
  EXPECT_TRUE(run.notices.said.empty());
  EXPECT_EQ(run.app->userToken, "t");
  EXPECT_EQ(run.app->company["name"], "C");
  doLogout(*run.app, "Зайдите, пожалуйста, заново");
  ASSERT_EQ(run.notices.said.size(), 1u);
  EXPECT_EQ(run.notices.said[0].kind, "critic");
}

}  // namespace
}  // namespace app::test
