// The terminal against a hostile or damaged service: replies nested past the
// JSON depth bound on every request of the main road, a list of 16 000
// companies, a refusal of 1.6 million letters, and a visit whose reply is lost.
#include <gtest/gtest.h>

#include "tests/e2e/TerminalRun.h"
#include "view/ui/cont/ScrollBox.h"

namespace app::e2e {
namespace {

// Repeats the opening bracket depth times and then the closing one as often, so any depth above
// zero gives well-formed JSON: nested(2) is [[]]. At 100000 that is 200 000 bytes.
std::string nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

struct DeepCase {
  std::string method, path, reply;
  // Googletest picks this friend up when it prints a parameter. Cutting the reply at 40 characters
  // keeps bodies of 200 000 bytes out of the test log.
  friend void PrintTo(const DeepCase& c, std::ostream* os) {
    *os << c.method << " " << c.path << " " << c.reply.substr(0, 40);
  }
};

class DeepReply : public ::testing::TestWithParam<DeepCase> {};

// Each request is answered by the hostile peer while the ones before it went
// to the demo service, so the road up to it is the real one.
TEST_P(DeepReply, IsAnUnreadableReplyNotACrash) {
  const DeepCase& c = GetParam();
  TerminalRun run;
  testsup::HttpPeer hostile;
  // The peer is given an answer for this one request alone, so workUrl may be pointed at it only
  // once the earlier requests of the road are done.
  hostile.on(c.method, c.path, {200, c.reply, "application/json"});
  std::vector<std::string> road;
  // Login is the first request of the road, so the service address changes before anything is
  // tapped. The other branches log in to the demo service first.
  if (c.path == "/auth") {
    run.app->settings.workUrl = hostile.url("/");
    road = {R"(type "Логин" "demo@liventa.ru")", R"(type "Пароль" "demo1234")", R"(tap "Войти")"};
  } else {
    ASSERT_TRUE(run.loginDemo());
    if (c.path == "/process/companies") {
      run.app->settings.workUrl = hostile.url("/");
      road = {"open companies"};
    } else if (c.path == "/process/tariffs/12") {
      ASSERT_TRUE(run.script({R"(tap "Кафе «Ливента»")", "wait 700", "expect screen points"}));
      run.app->settings.workUrl = hostile.url("/");
      road = {R"(tap "Зал у окна")"};
    } else {
      // Any path not named above ends up here and takes the visit road, so a case with a new path
      // needs its own branch.
      ASSERT_TRUE(run.toOptions("Кафе «Ливента»", "Зал у окна"));
      run.app->settings.workUrl = hostile.url("/");
      road = {R"(tap "Проход по карте")", "wait 700", "nfc 04A10F3B"};
    }
  }
  // Added after the branches, so each case ends with the same wait and the same notice.
  road.insert(road.end(), {"wait 700", R"(expect notice "Нет данных" critic)"});
  ASSERT_TRUE(run.script(road));
  // Exactly one request shows that the notice comes from this peer's reply and that the request
  // was not repeated.
  EXPECT_EQ(hostile.count(c.method, c.path), 1u);
  EXPECT_TRUE(run.visits().empty());
}

// An array stands where the text of a refusal would be. The object around it is well formed, so
// what makes the reply unreadable is this one value.
const std::string kDeepMessage = R"({"success":false,"message":)" + nested(100000) + R"(,"code":1})";

// The two list requests are tried twice, with the deep value once in a refusal's message and once
// in the list of a successful reply. Login and visit are tried with the message alone.
INSTANTIATE_TEST_SUITE_P(Requests, DeepReply,
                         ::testing::Values(DeepCase{"POST", "/auth", kDeepMessage},
                                           DeepCase{"GET", "/process/companies", kDeepMessage},
                                           DeepCase{"GET", "/process/companies",
                                                    R"({"success":true,"companies":)" + nested(100000) + "}"},
                                           DeepCase{"GET", "/process/tariffs/12", kDeepMessage},
                                           DeepCase{"GET", "/process/tariffs/12",
                                                    R"({"success":true,"tariffs":)" + nested(100000) + "}"},
                                           DeepCase{"POST", "/process/visit", kDeepMessage}));

TEST(Hostile, SixteenThousandCompaniesAreAllListed) {
  TerminalRun run;
  ASSERT_TRUE(run.loginDemo());
  constexpr int kCompanies = 16000;
  nlohmann::json list = nlohmann::json::array();
  // The ids run from 1 to 16000. The extra pair of braces makes "terminals" an array holding one
  // object, where a single pair would give the object itself.
  for (int i = 1; i <= kCompanies; ++i)
    list.push_back({{"id", i},
                    {"name", "Компания " + std::to_string(i)},
                    {"terminals", {{{"id", i}, {"name", "Касса"}}}}});
  testsup::HttpPeer hostile;
  hostile.on("GET", "/process/companies",
             {200, nlohmann::json{{"success", true}, {"companies", list}}.dump(), "application/json"});
  run.app->settings.workUrl = hostile.url("/");
  ASSERT_TRUE(
      run.script({"open companies", "wait 700", "expect screen companies", R"(expect text "Компания 1")"}));
  auto* box = dynamic_cast<ScrollBox*>(run.rt->currentView()->findPath("scrollBox"));
  ASSERT_NE(box, nullptr);
  ASSERT_EQ(box->contents.size(), kCompanies + 1u) << "every company and the closing margin";
  auto* first = box->contents.front().targ.get();
  auto* last = box->contents[kCompanies - 1].targ.get();
  ASSERT_TRUE(first && last);
  // Rows may be drawn scaled, so the height a row takes up in the list is its own height times
  // yScale.
  const double rowH = first->height() * first->yScale;
  // Above the last row lie 15 999 others, each taking its height and a gap of 5, below a top
  // offset of 20. With a row height of 100 the last y would be 20 + 15 999 * 105 = 1 679 915.
  EXPECT_DOUBLE_EQ(last->y, 20 + (kCompanies - 1) * (rowH + 5));
}

TEST(Hostile, ARefusalOfMillionsOfLettersIsShownCut) {
  TerminalRun run;
  ASSERT_TRUE(run.loginDemo());
  ASSERT_TRUE(run.toOptions("Кафе «Ливента»", "Зал у окна"));
  std::string message;
  // The letter takes two bytes in UTF-8, so the message is 3 200 000 bytes long.
  for (int i = 0; i < 1'600'000; ++i) message += "щ";
  testsup::HttpPeer hostile;
  hostile.on("POST", "/process/visit",
             {200, nlohmann::json{{"success", false}, {"message", message}}.dump(), "application/json"});
  run.app->settings.workUrl = hostile.url("/");
  // substr counts bytes, so 2000 of them are 1000 whole letters. An odd number would split the
  // last letter and never match the notice.
  std::string shown = message.substr(0, 2000) + "…";
  ASSERT_TRUE(run.script({R"(tap "Проход по карте")", "wait 700", "nfc 04A10F3B", "wait 700",
                          "expect notice \"" + shown + "\" critic"}));
  EXPECT_EQ(run.sounds().back(), "fail");
}

TEST(Hostile, AVisitWhoseReplyIsLostSaysNoDataOnceTheVeilLifts) {
  TerminalRun run;
  ASSERT_TRUE(run.loginDemo());
  ASSERT_TRUE(run.toOptions("Кафе «Ливента»", "Зал у окна"));
  // Just the service address changes, after the login and the road to the options are done, so the
  // visit is the first request that gets no reply.
  run.app->settings.workUrl = "http://127.0.0.1:" + std::to_string(testsup::closedPort()) + "/";
  ASSERT_TRUE(run.script(
      {R"(tap "Проход по карте")", "wait 700", "nfc 04A10F3B", "wait 700", R"(expect text "Нет связи")"}));
  // Notices read as look, bar, text. The empty test has to come first, because back() on an empty
  // vector is undefined.
  EXPECT_TRUE(run.notices().empty() || run.notices().back() != "critic|Нет данных")
      << "nothing is said while the veil is up";
  // The network is there: the veil lifts within a second, and then the staff are told.
  ASSERT_TRUE(
      run.script({"wait 1500", R"(expect no-text "Нет связи")", R"(expect notice "Нет данных" critic)"}));
  EXPECT_EQ(run.sounds().back(), "fail");
  EXPECT_TRUE(run.visits().empty());
}

}  // namespace
}  // namespace app::e2e
