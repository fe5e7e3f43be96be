/*
 * Runs the start-up on a sandbox and checks which first screen it opens and what it leaves behind.
 * A saved login decides the path: without one lobby opens and no request is made; with one the
 * login is repeated online, or companies opens directly when offline. The login and files a test
 * needs must be in place before startup() is called, since it reads them there; the loop is then
 * run past the splash, mostly for 700, before the screen is read. Other tests cover the order in
 * which the app's parts are made, downloads, the goods list and the stored text size.
 */
#include <gtest/gtest.h>

#include "AppRun.h"
#include "controller/net/NetworkStatus.h"
#include "engine/display/Picture.h"
#include "engine/render/ImageDecoder.h"
#include "run/Request.h"
#include "run/SavedLogin.h"
#include "run/Startup.h"
#include "model/crypto/Config.h"
#include "tests/support/Files.h"
#include "tests/support/RunQueries.h"

namespace app::test {
namespace {

// Must run before startup(). The password holds & and = so that a missing form encoding or a leak
// into the trace would show. ASSERT_TRUE leaves just this helper when saving fails; the calling
// test goes on.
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

// Offline the saved token is taken as it is: companies opens, the password is restored, and no
// notice is shown.
TEST(Startup, SavedLoginOfflineOpensCompaniesWithTheSavedToken) {
  AppRun run;
  saveLogin(run);
  run.rt->http.setNetworkOn(false);
  startup(*run.app, {});
  run.run(700);
  EXPECT_EQ(run.screen(), "companies");
  EXPECT_EQ(run.app->terminal->userToken, "saved-token");
  EXPECT_EQ(run.app->terminal->userPass, "p&ss=1");
  EXPECT_TRUE(run.notices.said.empty());
}

// The e-mail may be read in the file, the password may not. The trace is searched for the password
// in plain form and in its form-encoded shape, because the login request carries p&ss as p%26ss.
TEST(Startup, SavedLoginIsKeptOutOfTheFileAndOutOfTheTrace) {
  AppRun run;
  saveLogin(run);
  std::string file = testsup::readFile(run.rt->fs.path("id", eng::Dir::Documents));
  EXPECT_EQ(file.find("p&ss=1"), std::string::npos);
  EXPECT_NE(file.find("staff@venue.ru"), std::string::npos);
  run.peer.on("POST", "/auth", {200, R"({"success":true,"token":"new"})"});
  startup(*run.app, {});
  run.run(700);
  for (auto& e : run.rt->trace.events()) {
    EXPECT_EQ(e.dump().find("p&ss"), std::string::npos) << e.dump();
    EXPECT_EQ(e.dump().find("p%26ss"), std::string::npos) << e.dump();  // as the form body carries it
    EXPECT_EQ(e.dump().find("saved-token"), std::string::npos) << e.dump();
  }
}

// Counts lines equal to the whole text; a line that merely begins with it is not counted.
int consoleCount(AppRun& run, const std::string& line) {
  int n = 0;
  for (auto& e : run.rt->trace.eventsOf("console")) n += e["line"] == line;
  return n;
}

// The hooks note the state of the app at the moment they are called, which is how the order
// becomes visible. NFC must come before the orders exist. Inf must come after the orders, goods,
// Cfg, Log and Sys, but before the connector, Stat and FB. Moving a part across one of these
// points changes the noted text and fails the comparison.
TEST(Startup, MakesTheSingletonsInTheirOrder) {
  AppRun run;
  std::vector<std::string> seen;
  App& a = *run.app;
  StartupParts parts;
  parts.makeBlockScreen = [&](App&) { seen.push_back("blockScreen"); };
  parts.makeNfc = [&](App& app) { seen.push_back(!app.catalogue->orders ? "nfc" : "nfc out of order"); };
  parts.makeInf = [&](App& app) {
    seen.push_back(app.catalogue->orders && app.booking->ITEMS && app.Cfg && app.Log && app.Sys && !app.catalogue->itemObjects.empty() &&
                           !app.catalogue->connector && !app.Stat && !app.FB
                       ? "Inf"
                       : "Inf out of order");
  };
  startup(a, parts);
  EXPECT_EQ(seen, (std::vector<std::string>{"blockScreen", "nfc", "Inf"}));
  // The connector is there when the start-up returns, but the data controller is not made by it.
  EXPECT_TRUE(a.catalogue->connector && !a.catalogue->dataController);
  EXPECT_TRUE(a.Stat && a.Thx && a.FB && a.Pinger);
  // No watched hosts here: the watcher exists and watches nothing.
  a.Pinger->check();
  int heard = 0;
  a.Pinger->ping([&](bool) { ++heard; });
  run.run(5000);
  EXPECT_EQ(heard, 0);
  // The log's constructor makes its folder; the start-up does not run it twice.
  EXPECT_EQ(consoleCount(run, "Logs:init"), 1);
  EXPECT_TRUE(std::filesystem::is_directory(run.rt->fs.path("Logs", eng::Dir::Documents)));
}

// A finished download is kept in the temporary folder under the last part of its URL, and its text
// goes to the callback. A 404 calls nothing and leaves one console line instead.
TEST(Startup, LoadUrlDownloadsThroughTheRunsHttp) {
  AppRun run;
  run.peer.on("GET", "/files/list.json", {200, R"({"a":1})", "application/json"});
  run.peer.on("GET", "/files/gone.json", {404, "no"});
  startup(*run.app, {});
  std::vector<std::string> texts;
  loadUrl(*run.app, run.peer.url("/files/list.json"), [&](const std::string& t) { texts.push_back(t); });
  loadUrl(*run.app, run.peer.url("/files/gone.json"), [&](const std::string& t) { texts.push_back(t); });
  run.run(200);
  EXPECT_EQ(texts, (std::vector<std::string>{R"({"a":1})"}));
  EXPECT_EQ(consoleCount(run, "Load OK"), 1);
  int failed = 0;
  for (auto& l : testsup::traced(*run.rt, "console", "line"))
    failed += l.rfind("Network error - download failed: ", 0) == 0;
  EXPECT_EQ(failed, 1);
  EXPECT_TRUE(run.rt->fs.exists(run.rt->fs.path("list.json", eng::Dir::Temporary)));
}

TEST(Startup, LoadUrlAfterTheRunIsGoneCallsNothing) {
  AppRun run;
  run.peer.on("GET", "/files/slow.json", testsup::PeerReply(200, "{}").withDelay(300));
  startup(*run.app, {});
  int calls = 0;
  loadUrl(*run.app, run.peer.url("/files/slow.json"), [&](const std::string&) { ++calls; });
  // The app goes while the answer is still 300 away. The runtime lives on and keeps running, so
  // the download can end, but its callback must not be called.
  run.app.reset();
  run.run(1000);
  EXPECT_EQ(calls, 0);
}

// The platform is an option of the runtime, so each round builds its own runtime and app in place
// of an AppRun. The sandbox is declared before the runtime and therefore outlives it.
TEST(Startup, NfcIsNotMadeOnIos) {
  for (const char* platform : {"android", "ios"}) {
    eng::Options o;
    o.headless = true;
    testsup::TempSandbox box;
    o.sandbox = box.path();
    o.resources = LIVENTA_SOURCE_DIR;
    o.platform = platform;
    eng::Runtime rt(o);
    rt.scenes.add("lobby", [] { return std::make_unique<eng::Scene>(); });
    Settings s;
    // A closed port on this machine keeps the online test away from the network.
    s.onlineTestHost = "127.0.0.1:" + std::to_string(testsup::closedPort());
    App a(rt, s);
    bool made = false;
    StartupParts parts;
    parts.makeNfc = [&](App&) { made = true; };
    startup(a, parts);
    EXPECT_EQ(made, std::string(platform) != "ios") << platform;
  }
}

// The splash is on the overlay when the start-up returns: the resource's
// pixels, fitted into the screen and centred, under the first screen.
TEST(Startup, ShowsTheSplashPictureFittedAboveTheFirstScreen) {
  AppRun run;
  startup(*run.app, {});
  auto& stage = run.rt->stage;
  auto* splash = dynamic_cast<eng::Picture*>(stage.overlayLayer().find("splash"));
  ASSERT_TRUE(splash);
  EXPECT_TRUE(splash->decoding()) << "the start-up does not wait for the pixels";
  auto want = eng::ImageDecoder::decode(std::filesystem::path(LIVENTA_SOURCE_DIR) / "data/img/splash.jpg");
  ASSERT_TRUE(want);
  ASSERT_TRUE(splash->bitmap());
  EXPECT_EQ(splash->bitmap()->width, want.value()->width);
  EXPECT_EQ(splash->bitmap()->height, want.value()->height);
  EXPECT_TRUE(splash->bitmap()->pixels == want.value()->pixels);
  // Fitted means that the larger of the two ratios is exactly 1: the picture touches one pair of
  // edges and does not cross the other. Centred means equal margins, so twice the offset plus the
  // size is the screen: on a width of 1000, a picture 600 wide sits at 200, and 2 * 200 + 600 =
  // 1000.
  double sw = stage.contentWidth(), sh = stage.contentHeight();
  EXPECT_NEAR(std::max(splash->width() / sw, splash->height() / sh), 1.0, 1e-9);
  EXPECT_NEAR(splash->x * 2 + splash->width(), sw, 1e-9);
  EXPECT_NEAR(splash->y * 2 + splash->height(), sh, 1e-9);
  run.run(700);
  EXPECT_EQ(run.screen(), "lobby");
  EXPECT_EQ(stage.overlayLayer().find("splash"), nullptr) << "faded out and gone";
}

struct SplashCase {
  const char* name;
  bool present;  // a file that is not a picture, else none
};

class StartupWithoutSplash : public ::testing::TestWithParam<SplashCase> {};

// A missing picture and a broken one must end alike: loadImage reports, then init does, no splash
// is put on the overlay, and lobby still opens.
TEST_P(StartupWithoutSplash, SaysSoAndOpensTheFirstScreen) {
  testsup::LinkedResources res(LIVENTA_SOURCE_DIR);
  if (GetParam().present)
    res.put("data/img/splash.jpg", "not a picture");
  else
    res.remove("data/img/splash.jpg");
  AppRun run({"lobby"}, res.path());
  startup(*run.app, {});
  std::vector<std::string> lines;
  for (auto& e : run.rt->trace.eventsOf("console")) {
    std::string l = e["line"];
    // "@ loadImage: " has 13 characters, so the cut drops the details behind it and leaves the
    // order of the two lines to compare. The init line loses its end too, hence the full check
    // further down.
    if (l.rfind("@ loadImage: ", 0) == 0 || l.rfind("@ init: ", 0) == 0) lines.push_back(l.substr(0, 13));
  }
  EXPECT_EQ(lines, (std::vector<std::string>{"@ loadImage: ", "@ init: no sp"}));
  EXPECT_EQ(consoleCount(run, "@ init: no splash picture"), 1);
  EXPECT_EQ(run.rt->stage.overlayLayer().find("splash"), nullptr);
  run.run(700);
  EXPECT_EQ(run.screen(), "lobby");
}

// The name function gives the cases readable names; gtest accepts letters, digits and underscores
// there.
INSTANTIATE_TEST_SUITE_P(Files, StartupWithoutSplash,
                         ::testing::Values(SplashCase{"missing", false}, SplashCase{"broken", true}),
                         [](const auto& i) { return std::string(i.param.name); });

// Both files are compared as parsed JSON, so a difference in layout does not matter.
TEST(Startup, FirstStartCopiesTheGoodsListIntoTheDocuments) {
  AppRun run;
  startup(*run.app, {});
  std::string resource = testsup::readFile(std::filesystem::path(LIVENTA_SOURCE_DIR) / "data/ru/_interface/items.json");
  auto expected = parseJson(resource);
  ASSERT_TRUE(expected);
  auto stored = parseJson(testsup::readFile(run.rt->fs.path("items.json", eng::Dir::Documents)));
  ASSERT_TRUE(stored);
  EXPECT_EQ(*stored, *expected);
  EXPECT_EQ(run.app->booking->ITEMS_OBJ, *expected);
}

// A list already in the documents wins over the one in the resources. The folder is created by
// hand because the start-up has not run yet, and the temporary stream closes the file at the end
// of its statement, before startup() reads it.
TEST(Startup, KeepsTheGoodsListOfTheDocuments) {
  AppRun run;
  std::filesystem::create_directories(run.rt->fs.path("items.json", eng::Dir::Documents).parent_path());
  std::ofstream(run.rt->fs.path("items.json", eng::Dir::Documents)) << R"([{"name":"Чай","price":"120"}])";
  startup(*run.app, {});
  EXPECT_EQ(run.app->booking->ITEMS_OBJ, (Value::array({Value{{"name", "Чай"}, {"price", "120"}}})));
}

// refused tells whether a notice is due. Printing stops at 80 characters because one of the
// replies is over 200000 long.
struct AuthCase {
  std::string reply;
  std::string screen;
  bool refused;
  friend void PrintTo(const AuthCase& c, std::ostream* os) { *os << c.reply.substr(0, 80); }
};

class StartupAuth : public ::testing::TestWithParam<AuthCase> {};

// The saved login is sent as a form in which @, the dot, & and = are all escaped. A refusal shows
// one critic notice and opens lobby. The token of a successful reply is not adopted: "other" comes
// back, yet saved-token stays in use.
TEST_P(StartupAuth, JudgesTheRepeatedLogin) {
  AppRun run;
  saveLogin(run);
  auto idBefore = testsup::readFile(run.rt->fs.path("id", eng::Dir::Documents));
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
  EXPECT_EQ(testsup::readFile(run.rt->fs.path("id", eng::Dir::Documents)), idBefore);
  EXPECT_EQ(run.app->terminal->userToken, "saved-token");
}

// A reply without success set to true counts as a refusal, whether it is an error page, lacks the
// member or cannot be parsed.
INSTANTIATE_TEST_SUITE_P(
    Replies, StartupAuth,
    ::testing::Values(AuthCase{R"({"success":true,"token":"other"})", "companies", false},
                      AuthCase{R"({"success":false,"message":"Invalid password"})", "lobby", true},
                      AuthCase{"<html>502</html>", "lobby", true},
                      AuthCase{R"({"token":"x"})", "lobby", true},
                      // Nested past the JSON depth bound: unreadable, not a crash.
                      AuthCase{R"({"success":false,"message":)" + std::string(100000, '[') +
                                   std::string(100000, ']') + R"(,"code":1})",
                               "lobby", true}));

// A failed connection is not a refusal: no screen opens, and the veil is given a callback that
// repeats the login.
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

  // The good address must be set before the callback runs, since the repeated login uses the
  // settings of that moment. The peer counts one request because the first attempt went to the
  // closed port.
  run.app->settings.workUrl = goodUrl;
  run.veils.on = false;
  run.veils.onBack[0]();  // the veil lifted because the network is back
  run.run(700);
  EXPECT_EQ(run.screen(), "companies");
  EXPECT_EQ(run.peer.count("POST", "/auth"), 1u);
}

// Logging out here means going to lobby: token and company stay. A notice appears when a text is
// passed.
TEST(Startup, DoLogoutKeepsTheLoginState) {
  AppRun run;
  run.app->terminal->userToken = "t";
  run.app->terminal->company = Value{{"name", "C"}};
  doLogout(*run.app);
  run.run(600);
  EXPECT_EQ(run.screen(), "lobby");
  EXPECT_TRUE(run.notices.said.empty());
  EXPECT_EQ(run.app->terminal->userToken, "t");
  EXPECT_EQ(run.app->terminal->company["name"], "C");
  doLogout(*run.app, "Зайдите, пожалуйста, заново");
  ASSERT_EQ(run.notices.said.size(), 1u);
  EXPECT_EQ(run.notices.said[0].kind, "critic");
}

}  // namespace
}  // namespace app::test

namespace app::test {
namespace {

struct GradeCase {
  Value stored;
  int grade;
};
class StartupGrade : public ::testing::TestWithParam<GradeCase> {};

TEST_P(StartupGrade, TheChosenTextSizeSurvivesARestart) {
  AppRun run;
  startup(*run.app, {});
  run.run(700);
  EXPECT_EQ(run.app->grade.FONT_CUR_GRADE, FONT_START_GRADE) << "nothing stored yet";
  ASSERT_TRUE(run.app->Cfg->set("FONT_CUR_GRADE", GetParam().stored));
  // The next start of the program on the same sandbox.
  auto again = std::make_unique<App>(*run.rt, run.app->settings);
  // The second app shares the sandbox of the first, but has to be given the notices and veils by
  // hand before its start-up.
  again->Inf = &run.notices;
  again->blockScreen = &run.veils;
  startup(*again, {});
  EXPECT_EQ(again->grade.FONT_CUR_GRADE, GetParam().grade);
  // The scenes are cleared while the second app still exists, so that none of them outlives it.
  run.rt->stage.sceneLayer().clear();
  again.reset();
}

// Values outside 1 to 16 are brought to the nearer end, 7.6 is rounded to 8, and text that is no
// number gives the start grade 5.
INSTANTIATE_TEST_SUITE_P(Stored, StartupGrade,
                         ::testing::Values(GradeCase{9, 9}, GradeCase{16, 16}, GradeCase{40, 16},
                                           GradeCase{0, 1}, GradeCase{-3, 1}, GradeCase{7.6, 8},
                                           GradeCase{"крупно", 5}));

}  // namespace
}  // namespace app::test
