// Companies and terminals chosen, the logout question, token refusals and the
// footer's calls, against the guest-card peer.
#include <gtest/gtest.h>

#include "tests/e2e/TerminalRun.h"

namespace app::e2e {
namespace {

// Logs in or sets a token by hand, then follows the choice from company to terminal to tariffs,
// comparing the screen with the state kept in app->terminal and with the requests the peer
// recorded. Companies and their terminals arrive in one reply, while the tariffs are asked for by
// terminal id with the login token in a header. That shared state outlasts a single screen, which
// is why logout, refusals and a second login are checked against it too.
TEST(Companies, ListsTheAccountsCompaniesAndLeadsToTheTariffs) {
  TerminalRun run;
  ASSERT_TRUE(run.loginDemo());
  EXPECT_EQ(run.app->terminal->companies.size(), 2u);
  EXPECT_EQ(run.app->terminal->user.value("email", ""), "demo@liventa.ru");

  // "Ресепшен" belongs to the other company, so its absence shows that the list is limited to the
  // chosen one.
  ASSERT_TRUE(run.script({R"(tap "Кафе «Ливента»")", "wait 700", "expect screen points",
                          R"(expect text "Кафе «Ливента»")", R"(expect text "Зал у окна")",
                          R"(expect text "Летняя веранда")", R"(expect no-text "Ресепшен")"}));
  EXPECT_EQ(run.app->terminal->company.value("name", ""), "Кафе «Ливента»");
  // The terminals come from the company reply: no request of their own.
  EXPECT_EQ(run.peer->requests().size(), 2u);

  ASSERT_TRUE(run.script({R"(tap "Зал у окна")", "wait 700", "expect screen options", R"(expect text "Зал у окна")",
                          R"(expect text "Бизнес-ланч")", R"(expect text "450 ₽")", R"(expect text "Абонементы")"}));
  // The id of the chosen terminal, 12, is also the last part of the tariff request's path, so a
  // wrong choice would show up in both places.
  EXPECT_EQ(run.app->terminal->point.value("id", 0), 12);
  auto reqs = run.requests("GET", "/process/tariffs/12");
  ASSERT_EQ(reqs.size(), 1u);
  EXPECT_EQ(reqs[0].header("x-access-token"), "deymevbty6u8a3i3q4g");
  EXPECT_EQ(run.app->terminal->tariffs.size(), 5u);
}

TEST(Companies, BackFromTheTerminalsAsksForTheCompaniesAgain) {
  TerminalRun run;
  ASSERT_TRUE(run.loginDemo());
  // Going back to the companies fetches the list again: one request from the login and one from
  // the return make the two counted below. A cached list would leave the count at one.
  ASSERT_TRUE(run.script({R"(tap "Фитнес-клуб «Ритм»")", "wait 700", R"(expect text "Ресепшен")",
                          R"(tap "< Назад")", "wait 700", "expect screen companies",
                          R"(expect text "Кафе «Ливента»")"}));
  EXPECT_EQ(run.requests("GET", "/process/companies").size(), 2u);
  // The tariff screen's bottom bar leads back to the terminals.
  ASSERT_TRUE(run.toOptions("Фитнес-клуб «Ритм»", "Ресепшен"));
  ASSERT_TRUE(run.script({R"(expect text "800 ₽")", "tap @bBack", "wait 700", "expect screen points"}));
}

TEST(Companies, LogoutAsksFirstAndKeepsTheSavedLogin) {
  TerminalRun run;
  ASSERT_TRUE(run.loginDemo());
  // The "<" button answers the question with no: the text goes away and the company list is still
  // there.
  ASSERT_TRUE(run.script({"tap @bBack", "wait 700", R"(expect text "Выйти в начальный экран со вводом пароля?")",
                          R"(tap "<")", "wait 700", "expect screen companies",
                          R"(expect no-text "Выйти в начальный экран со вводом пароля?")",
                          R"(expect text "Кафе «Ливента»")"}));
  // The back key closes the question without a logout as well.
  ASSERT_TRUE(run.script({"tap @bBack", "wait 700", "key back", "wait 700", "expect screen companies"}));
  // Only "Выйти" leads to the lobby, where the login field is still filled from the saved login.
  ASSERT_TRUE(run.script({"tap @bBack", "wait 700", R"(tap "Выйти")", "wait 1200", "expect screen lobby",
                          R"(expect field "Логин" "demo@liventa.ru")"}));
  EXPECT_TRUE(std::filesystem::exists(run.documents("id")));
  // The login state stays as it was.
  EXPECT_EQ(run.app->terminal->userToken, "deymevbty6u8a3i3q4g");
}

TEST(Companies, ANewLoginWithAnotherAccountListsItsOwnCompanies) {
  TerminalRun run;
  ASSERT_TRUE(run.loginDemo());
  // The lobby comes up with the saved login filled in, so both fields are cleared first; otherwise
  // the new text would be added to the old. The missing fitness club shows that the first
  // account's list was replaced.
  ASSERT_TRUE(run.script({"tap @bBack", "wait 700", R"(tap "Выйти")", "wait 1200", "clear \"Логин\"",
                          R"(type "Логин" "stolen@liventa.ru")", "clear \"Пароль\"", R"(type "Пароль" "stolen1234")",
                          R"(tap "Войти")", "wait 700", "expect screen companies", R"(expect text "Кафе «Ливента»")",
                          R"(expect no-text "Фитнес-клуб «Ритм»")"}));
}

struct TokenCase {
  std::string token, notice;
  std::string screen;
  // GoogleTest finds this function by argument lookup and uses it to print the parameter. The
  // quotes keep the empty token visible in a failure message, as ''.
  friend void PrintTo(const TokenCase& c, std::ostream* os) { *os << "'" << c.token << "'"; }
};

class CompaniesToken : public ::testing::TestWithParam<TokenCase> {};

TEST_P(CompaniesToken, RefusalsOfTheTokenAreTold) {
  TerminalRun run;
  // The token is set directly, without a login, so the test controls exactly what the company
  // request has to deal with.
  run.app->terminal->userToken = GetParam().token;
  run.app->terminal->userName = "demo@liventa.ru";
  ASSERT_TRUE(run.script({"open companies", "wait 700", "expect screen " + GetParam().screen,
                          "expect notice \"" + GetParam().notice + "\" critic"}));
  // A refused token must leave no companies behind, whichever screen the user ends up on.
  EXPECT_TRUE(run.app->terminal->companies.empty());
}

// A token the server no longer knows sends the user back to the lobby to log in again; an empty
// one is reported but leaves the company screen open.
INSTANTIATE_TEST_SUITE_P(Tokens, CompaniesToken,
                         ::testing::Values(TokenCase{"stale-token", "Зайдите, пожалуйста, заново", "lobby"},
                                           TokenCase{"", "Неверный токен", "companies"}));

TEST(Companies, OfflineTheHeaderKeepsTheLoginAndTheFooterStaysUsable) {
  TerminalRun run;
  run.app->terminal->userName = "demo@liventa.ru";
  // The network goes off before the screen opens, so no list can arrive, and the header has only
  // the stored user name to show.
  ASSERT_TRUE(run.script({"net off", "open companies", "wait 700", R"(expect notice "Включите интернет" critic)",
                          R"(expect text "demo@liventa.ru")", R"(expect no-text "Кафе «Ливента»")",
                          // The hot line: its number, a pause and the extension.
                          "tap @footer.callBut", "wait 400", R"(expect url "tel:+78005550199,911")"}));
  auto* view = run.rt->currentView();
  // The background being visible shows that the footer itself is up, so the two alert parts are
  // hidden on their own account.
  EXPECT_FALSE(view->findPath("footer.alertBut")->effectivelyVisible());
  EXPECT_FALSE(view->findPath("footer.updateAlert")->effectivelyVisible());
  EXPECT_TRUE(view->findPath("footer.footerBg")->effectivelyVisible());
}

TEST(Companies, AnUnreadableListSaysNoData) {
  // A second peer answers the company request with well-formed JSON whose list is empty; that must
  // be reported as no data, not shown as an empty screen without a word.
  TerminalRun run;
  testsup::HttpPeer broken;
  broken.on("GET", "/process/companies", {200, R"({"companies":[]})"});
  run.app->settings.workUrl = broken.url("/");
  // Any token that is not empty will do: this peer does not check it, while an empty one would
  // bring the token notice instead of the one expected here.
  run.app->terminal->userToken = "t";
  ASSERT_TRUE(run.script({"open companies", "wait 700", R"(expect notice "Нет данных" critic)",
                          "expect screen companies"}));
}

TEST(Companies, ACompanyWithoutTerminalsListsNothingButBack) {
  std::string error;
  auto fixture = *peers::GuestcardPeer::readFixture(peers::GuestcardPeer::demoFixturePath(), error);
  // The new company has to be added twice: to the list of companies, and by its id to the first
  // account, the one the demo login uses. Without the second step it would not be listed after
  // login.
  fixture["companies"].push_back({{"id", 3}, {"name", "Пустая точка"}, {"terminals", nlohmann::json::array()}});
  fixture["accounts"][0]["companies"].push_back(3);
  RunSetup s;
  s.fixture = fixture;
  TerminalRun run(s);
  ASSERT_TRUE(run.loginDemo());
  // The points screen must open even with nothing to list, and must still offer the way back.
  ASSERT_TRUE(run.script({R"(tap "Пустая точка")", "wait 3100", "expect screen points", R"(expect text "< Назад")"}));
  auto texts = run.rt->harness.state()["texts"];
  EXPECT_EQ(texts.size(), 2u) << texts.dump();  // the header and "< Назад"
}

}  // namespace
}  // namespace app::e2e
