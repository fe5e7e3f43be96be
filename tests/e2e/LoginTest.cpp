// The login screen against the guest-card peer: the saved login, refusals,
// empty fields, offline, unreadable replies and the support calls.
#include <gtest/gtest.h>


#include "run/SavedLogin.h"
#include "tests/e2e/OneShotHost.h"
#include "tests/e2e/TerminalRun.h"
#include "tests/support/HttpPeer.h"
#include "tests/support/Files.h"

namespace app::e2e {
namespace {

size_t count(const std::vector<std::string>& v, const std::string& x) { return std::count(v.begin(), v.end(), x); }

// Gives the veil events' names in trace order, with "" for an event that has no name. Callers that
// read back() need at least one event, so the tests that expect no veil compare with empty()
// instead.
std::vector<std::string> veils(const TerminalRun& run) {
  std::vector<std::string> out;
  for (auto& e : run.events("veil")) out.push_back(e.value("name", ""));
  return out;
}

TEST(Login, SavesTheLoginAndOpensTheCompaniesWithTheToken) {
  TerminalRun run;
  ASSERT_TRUE(run.loginDemo());
  EXPECT_EQ(run.app->terminal->userName, "demo@liventa.ru");
  EXPECT_EQ(run.app->terminal->userToken, "deymevbty6u8a3i3q4g");

  // The file keeps login and token; the password lives in the credential store only.
  auto file = nlohmann::json::parse(testsup::readFile(run.documents("id")));
  // The slots are login, password, token. The middle one stays in place as an empty string, so the
  // token keeps its index.
  EXPECT_EQ(file, nlohmann::json::array({"demo@liventa.ru", "", "deymevbty6u8a3i3q4g"}));
  EXPECT_EQ(run.rt->credentials->load("demo@liventa.ru"), "demo1234");

  // The company request went with the new token, and the header shows the account.
  auto reqs = run.requests("GET", "/process/companies");
  ASSERT_EQ(reqs.size(), 1u);
  EXPECT_EQ(reqs[0].header("x-access-token"), "deymevbty6u8a3i3q4g");
  EXPECT_TRUE(run.line(R"(expect text "demo@liventa.ru")"));
  EXPECT_TRUE(run.line(R"(expect text "Фитнес-клуб «Ритм»")"));

  // The veil came and went; neither the password nor the token reached the trace.
  auto v = veils(run);
  EXPECT_EQ(count(v, "block"), 1u);
  EXPECT_EQ(v.back(), "unBlock");
  // The token checked is the one the peer issued.
  const std::string issued = run.app->terminal->userToken;
  // An empty token would be found at position 0 of any dump, and the loop below would report leaks
  // that are not there.
  ASSERT_FALSE(issued.empty());
  for (auto& e : run.rt->trace.events()) {
    // Searching the whole serialized event catches the secret in whichever field it turns up.
    EXPECT_EQ(e.dump().find("demo1234"), std::string::npos) << e.dump();
    EXPECT_EQ(e.dump().find(issued), std::string::npos) << e.dump();
  }
}

TEST(Login, TheNextStartLogsInWithTheSavedLoginAndSkipsTheLobby) {
  TerminalRun first;
  ASSERT_TRUE(first.loginDemo());
  // A second run on the same sandbox (the documents and the credential store stay).
  RunSetup s;
  // The saved login has to be in place before the start-up reads it, so the constructor must not
  // start the run by itself.
  s.start = false;
  TerminalRun second(s);
  auto doc = second.documents("id");
  std::filesystem::create_directories(doc.parent_path());
  std::filesystem::copy_file(first.documents("id"), doc, std::filesystem::copy_options::overwrite_existing);
  // The copied id file has an empty password slot, so the password has to be put into the second
  // run's store separately.
  ASSERT_TRUE(second.rt->credentials->save("demo@liventa.ru", "demo1234"));
  second.start();
  EXPECT_EQ(second.screen(), "companies");
  // Each run has its own peer, so the first run's login is not counted here; the one request is
  // the repeated login.
  EXPECT_EQ(second.requests("POST", "/auth").size(), 1u);
}

TEST(Login, RefusedLoginSaysWrongPasswordAndKeepsTheOldSavedLogin) {
  TerminalRun run;
  ASSERT_TRUE(run.script({R"(type "Логин" "demo@liventa.ru")", R"(type "Пароль" "wrong")", R"(tap "Войти")",
                          "wait 700", "expect screen lobby", R"(expect notice "Неверный пароль" critic)"}));
  // The sandbox is fresh and had no id file, so its absence shows that the refused attempt wrote
  // nothing.
  EXPECT_FALSE(std::filesystem::exists(run.documents("id")));
  EXPECT_EQ(veils(run).back(), "unBlock");
  // The cause goes by first in the neutral look; the failure look has the last word.
  auto n = run.notices();
  // Guards the index below: with fewer than two notices the unsigned n.size() - 2 would wrap round
  // to a huge number.
  ASSERT_GE(n.size(), 2u);
  // Entries have the form "kind|text", so a neutral notice, whose kind is empty, begins with the
  // bar.
  EXPECT_EQ(n[n.size() - 2], "|Неверный пароль");
  EXPECT_EQ(n.back(), "critic|Неверный пароль");

  // An unknown login is refused the same way in the end.
  ASSERT_TRUE(run.script({R"(type "Логин" "nobody@liventa.ru")", R"(type "Пароль" "x")", R"(tap "Войти")",
                          "wait 700", R"(expect notice "Неверный логин" neutral)",
                          R"(expect notice "Неверный пароль" critic)", "expect screen lobby"}));
}

// One pair of inputs for the parameterized test. GoogleTest finds PrintTo by argument-dependent
// lookup and uses it to show a failing pair as readable text.
struct EmptyCase {
  std::string login, password;
  friend void PrintTo(const EmptyCase& c, std::ostream* os) { *os << "'" << c.login << "' '" << c.password << "'"; }
};

class LoginEmpty : public ::testing::TestWithParam<EmptyCase> {};

// An empty parameter leaves its field untouched instead of typing an empty string into it.
TEST_P(LoginEmpty, AsksForBothFieldsWithoutARequest) {
  TerminalRun run;
  if (!GetParam().login.empty()) {
    ASSERT_TRUE(run.line("type \"Логин\" \"" + GetParam().login + "\""));
  }
  if (!GetParam().password.empty()) {
    ASSERT_TRUE(run.line("type \"Пароль\" \"" + GetParam().password + "\""));
  }
  ASSERT_TRUE(run.script({R"(tap "Войти")", "wait 300", R"(expect notice "Введите логин и пароль" critic)"}));
  // The whole list is compared, so the veil goes up and comes down once, in that order, even
  // though no request is sent.
  EXPECT_EQ(veils(run), (std::vector<std::string>{"block", "unBlock"}));
  EXPECT_TRUE(run.requests("POST", "/auth").empty());
}

// The three pairs with at least one field missing; the pair with both filled is what the ordinary
// login tests use.
INSTANTIATE_TEST_SUITE_P(Fields, LoginEmpty,
                         ::testing::Values(EmptyCase{"", ""}, EmptyCase{"demo@liventa.ru", ""},
                                           EmptyCase{"", "demo1234"}));

// The first tap comes with both fields empty and still brings the internet notice, so the network
// is checked before the fields are. The second tap repeats it with both filled.
TEST(Login, OfflineSaysTurnOnTheInternetWithoutTheVeil) {
  TerminalRun run;
  ASSERT_TRUE(run.script({"net off", R"(tap "Войти")", "wait 300", R"(expect notice "Включите интернет" neutral)",
                          R"(type "Логин" "demo@liventa.ru")", R"(type "Пароль" "demo1234")", R"(tap "Войти")",
                          "wait 300", R"(expect notice "Включите интернет" neutral)", "expect screen lobby"}));
  EXPECT_TRUE(veils(run).empty());
  EXPECT_TRUE(run.requests("POST", "/auth").empty());
}

TEST(Login, TheVeilLiftsWhenTheNetworkGoesBetweenTheTwoTests) {
  TerminalRun run;
  // The screen's own test gets through; the one inside the request finds no network.
  OneShotHost host;
  // Swapped in after the constructor has run the start-up, so the single connection this host lets
  // through is left for the login.
  run.app->settings.onlineTestHost = host.address();
  // The limit has to run out within the script's "wait 300"; the 500 ms set by TerminalRun would
  // still be pending when the notice is checked.
  run.app->settings.onlineTestTimeoutMs = 200;
  ASSERT_TRUE(run.script({R"(type "Логин" "demo@liventa.ru")", R"(type "Пароль" "demo1234")", R"(tap "Войти")",
                          "wait 300", R"(expect notice "Включите интернет" critic)", "expect screen lobby"}));
  // The veil did go up here, unlike in the offline test: the first check passed, and the failure
  // came after "block".
  EXPECT_EQ(veils(run), (std::vector<std::string>{"block", "unBlock"}));
  EXPECT_TRUE(run.requests("POST", "/auth").empty());
}

TEST(Login, AnUnreadableReplyLiftsTheVeilWithNoData) {
  TerminalRun run;
  testsup::HttpPeer broken;
  // The replies answer the three taps below in turn: a body that is not JSON, a token without
  // "success", and "success" without a token. All three must end in the same notice.
  broken.onSequence("POST", "/auth", {{502, "<html>Bad gateway</html>"}, {200, R"({"token":"t"})"},
                                      {200, R"({"success":true})"}});
  // Just the service address moves to the broken peer. The online test still connects to the run's
  // own peer and passes, so the login request is sent.
  run.app->settings.workUrl = broken.url("/");
  ASSERT_TRUE(run.script({R"(type "Логин" "demo@liventa.ru")", R"(type "Пароль" "demo1234")"}));
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(run.script({R"(tap "Войти")", "wait 500", R"(expect notice "Нет данных" critic)",
                            "expect screen lobby"}));
    EXPECT_EQ(veils(run).back(), "unBlock");
  }
  // The second reply did carry a token, "t", and that must not be saved either.
  EXPECT_FALSE(std::filesystem::exists(run.documents("id")));
}

TEST(Login, TransportErrorShowsTheNoConnectionVeilThatLiftsItself) {
  TerminalRun run;
  // The online test host still answers while the service port is closed, so the failure comes from
  // the request itself and not from the network check.
  run.app->settings.workUrl = "http://127.0.0.1:" + std::to_string(testsup::closedPort()) + "/";
  // The text is there after 300 ms and gone by 1800 ms with no tap in between.
  ASSERT_TRUE(run.script({R"(type "Логин" "demo@liventa.ru")", R"(type "Пароль" "demo1234")", R"(tap "Войти")",
                          "wait 300", R"(expect text "Нет связи")", "wait 1500", R"(expect no-text "Нет связи")",
                          "expect screen lobby"}));
  auto v = veils(run);
  EXPECT_EQ(count(v, "noConnectScreen"), 1u);
  EXPECT_EQ(v.back(), "unBlock");
}

TEST(Login, TheFieldsShowTheSavedLoginAndTheCallsDialTheirNumbers) {
  TerminalRun first;
  ASSERT_TRUE(first.loginDemo());
  ASSERT_TRUE(first.script({"open lobby", "wait 700", R"(expect field "Логин" "demo@liventa.ru")",
                            R"(expect field "Пароль" "demo1234")"}));
  auto* pass = first.rt->native.keyboard().findByPlaceholder("Пароль");
  ASSERT_NE(pass, nullptr);
  // "expect field" above compares the field's real value, while shownText() is what the user sees,
  // so the password can be filled in and still be masked.
  EXPECT_TRUE(pass->isSecure());
  EXPECT_EQ(pass->shownText().find("demo1234"), std::string::npos);
  // The support call dials the number alone; the hidden footer stays hidden.
  ASSERT_TRUE(first.script({"tap @bottomBar.bCall", "wait 400", R"(expect url "tel:+78005550100")"}));
  // findPath() returns hidden objects too, so the footer and its two children must exist while the
  // footer itself is not visible.
  auto* footer = first.rt->currentView()->findPath("footer");
  ASSERT_NE(footer, nullptr);
  EXPECT_FALSE(footer->effectivelyVisible());
  EXPECT_NE(first.rt->currentView()->findPath("footer.alertBut"), nullptr);
  EXPECT_NE(first.rt->currentView()->findPath("footer.updateAlert"), nullptr);
}

}  // namespace
}  // namespace app::e2e
