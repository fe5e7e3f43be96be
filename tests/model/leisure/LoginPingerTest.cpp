/*
 * Runs the tours login from the settings to the final answer, over real HTTP to peers on this
 * machine. The password first moves from the settings into the credential store through
 * adoptToursPassword; ping then sends the login, and the callback gets "logged" or "error" while
 * the app loop runs. That order matters: without the handover nothing is sent. Several tests also
 * search the whole trace to prove that neither passwords nor reply bodies were written there.
 */
#include "model/leisure/LoginPinger.h"

#include <gtest/gtest.h>

#include "model/leisure/ToursSettings.h"
#include "tests/main/AppRun.h"
#include "tests/support/RunQueries.h"
#include "tools/tours-peer/ToursPeer.h"

namespace app::leisure {
namespace {

// An app whose settings point at its own HTTP peer. The password starts out in the settings, so a
// test that needs a login must call adoptToursPassword itself.
struct ToursRun : test::AppRun {
  ToursRun() {
    app->settings.raw = {{"toursUrl", peer.url("/tours")}, {"toursEmail", "tours@venue.ru"},
                         {"toursPassword", "t0urs-Secret"}};
  }
  std::vector<std::string> answers;
  // The callback keeps a pointer to this run, so the run has to outlive the pinger. Declaring the
  // run first ensures that, as locals are destroyed in reverse order.
  LoginPinger::Callback record() {
    return [this](const std::string& a) { answers.push_back(a); };
  }
  // All trace events as one text, so a single search covers each kind of event.
  std::string everything() const {
    std::string all;
    for (auto& e : rt->trace.events()) all += e.dump() + "\n";
    return all;
  }
};

// The second call finds nothing in the settings and returns false; the password already stored
// must survive it.
TEST(ToursPassword, IsHandedOverOnceIntoTheStoreAndDroppedFromTheSettings) {
  ToursRun run;
  EXPECT_TRUE(adoptToursPassword(*run.app));
  EXPECT_FALSE(run.app->settings.raw.contains("toursPassword"));
  EXPECT_EQ(run.rt->credentials->load("tours@venue.ru"), "t0urs-Secret");
  EXPECT_FALSE(adoptToursPassword(*run.app)) << "nothing to hand over a second time";
  EXPECT_EQ(run.rt->credentials->load("tours@venue.ru"), "t0urs-Secret");
  EXPECT_EQ(run.everything().find("t0urs-Secret"), std::string::npos);
}

TEST(ToursSettingsRead, DefaultsAndATrailingSlash) {
  auto d = ToursSettings::from(nlohmann::json::object());
  EXPECT_EQ(d.toursUrl.back(), '/');
  EXPECT_FALSE(d.toursEmail.empty());
  // The slash lets a path such as "api/login" be appended directly. A value of the wrong type,
  // like the number 5 below, gives the default address.
  EXPECT_EQ(ToursSettings::from({{"toursUrl", "http://h/api"}}).toursUrl, "http://h/api/");
  EXPECT_EQ(ToursSettings::from({{"toursUrl", 5}}).toursUrl, d.toursUrl);
}

TEST(LoginPinger, SendsTheLoginExactlyAndAnswersLoggedForACleanReply) {
  ToursRun run;
  adoptToursPassword(*run.app);
  run.peer.on("POST", "/tours/api/login", {200, R"({"type":"ok","token":"tk-777"})", "application/json"});
  LoginPinger p(*run.app, run.record());
  p.ping();
  // The answer comes from the app loop, so nothing can be checked before it has run for a while.
  run.run(200);
  EXPECT_EQ(run.answers, std::vector<std::string>{"logged"});
  ASSERT_EQ(run.peer.count("POST", "/tours/api/login"), 1u);
  auto r = *run.peer.last();
  // The body is JSON, but it is announced as plain text; both headers are part of the exact
  // request.
  EXPECT_EQ(r.header("Content-Type"), "text/plain");
  EXPECT_EQ(r.header("Accept"), "text/plain");
  EXPECT_EQ(r.header("Accept-Language"), "ru-RU");
  EXPECT_EQ(r.header("Accept-Charset"), "utf-8");
  // Parsed before comparing, so the order of the two keys is free.
  EXPECT_EQ(nlohmann::json::parse(r.body), (nlohmann::json{{"email", "tours@venue.ru"}, {"password", "t0urs-Secret"}}));
  const std::string all = run.everything();
  EXPECT_EQ(all.find("t0urs-Secret"), std::string::npos);
  EXPECT_EQ(all.find("tk-777"), std::string::npos) << "the reply is never written";
}

// A reply fails when its status is an error, when it is no JSON, or when it has an "errors"
// member, even an empty one with status 200. The first row repeats the password in the reply to
// show that the body does not reach the trace.
TEST(LoginPinger, RefusalsUnreadableRepliesAndTransportErrorsAnswerError) {
  struct Case {
    const char* name;
    int status;
    std::string body;
    std::vector<std::string> said;  // console lines expected
  } cases[] = {
      {"refused", 200, R"({"type":"auth","errors":["Неверный пароль","x"],"pw":"t0urs-Secret"})",
       {"type:auth", "auth: Неверный пароль"}},
      {"refused with a 401", 401, R"({"type":"auth","errors":["bad"]})", {"type:auth", "auth: bad"}},
      {"a 500 without errors", 500, R"({"ok":true})", {}},
      {"not JSON", 200, "<html>oops</html>", {}},
      {"errors even if empty", 200, R"({"errors":[]})", {}},
  };
  for (auto& c : cases) {
    ToursRun run;
    adoptToursPassword(*run.app);
    run.peer.on("POST", "/tours/api/login", {c.status, c.body, "application/json"});
    LoginPinger p(*run.app, run.record());
    p.ping();
    run.run(200);
    EXPECT_EQ(run.answers, std::vector<std::string>{"error"}) << c.name;
    auto lines = testsup::traced(*run.rt, "console", "line");
    // Looks for each expected line among all console lines; further lines do not fail the test.
    for (auto& want : c.said) EXPECT_NE(std::find(lines.begin(), lines.end(), want), lines.end()) << c.name << ": " << want;
    const std::string all = run.everything();
    EXPECT_EQ(all.find("t0urs-Secret"), std::string::npos) << c.name;
    EXPECT_EQ(all.find("oops"), std::string::npos) << c.name;
  }
  // A closed port.
  ToursRun run;
  adoptToursPassword(*run.app);
  // Set after the handover, since the app's own peer does listen. A refused connection must end in
  // the same "error" as a bad reply.
  run.app->settings.raw["toursUrl"] = "http://127.0.0.1:" + std::to_string(testsup::closedPort()) + "/";
  LoginPinger p(*run.app, run.record());
  p.ping();
  run.run(500);
  EXPECT_EQ(run.answers, std::vector<std::string>{"error"});
}

// Here the peer decides by its own account file instead of playing back a fixed reply, so the
// request has to be right in content for "logged" to appear.
TEST(LoginPinger, AgainstTheToursPeer) {
  const std::filesystem::path fixture = std::filesystem::path(LIVENTA_SOURCE_DIR) / "tools/tours-peer/fixture";
  std::string error;
  auto accounts = peers::ToursPeer::readAccounts(fixture / "accounts.json", error);
  ASSERT_TRUE(accounts) << error;
  peers::ToursPeer tours(*accounts, fixture);
  ASSERT_TRUE(tours.start()) << tours.error();
  for (auto [password, want] : std::vector<std::pair<std::string, std::string>>{{"t0urs-Secret", "logged"},
                                                                               {"wrong-one", "error"}}) {
    ToursRun run;
    // Replaces the address of the run's built-in peer with that of the tours peer and sets the
    // password under test.
    run.app->settings.raw = {{"toursUrl", tours.url()}, {"toursEmail", "tours@venue.ru"}, {"toursPassword", password}};
    adoptToursPassword(*run.app);
    LoginPinger p(*run.app, run.record());
    p.ping();
    run.run(300);
    EXPECT_EQ(run.answers, std::vector<std::string>{want}) << password;
    EXPECT_EQ(run.everything().find(password), std::string::npos);
    if (want == "error") {
      auto lines = testsup::traced(*run.rt, "console", "line");
      EXPECT_NE(std::find(lines.begin(), lines.end(), "auth: Неверный пароль"), lines.end());
    }
  }
  // One request for each of the two passwords: a refusal is not tried again.
  EXPECT_EQ(tours.requests("POST", "/api/login").size(), 2u);
}

TEST(LoginPinger, WithoutAPasswordNothingIsSent) {
  ToursRun run;
  // With the password erased and no handover made, the store has nothing for this address. The
  // answer is still given, so a caller is not left waiting.
  run.app->settings.raw.erase("toursPassword");
  LoginPinger p(*run.app, run.record());
  p.ping();
  run.run(200);
  EXPECT_EQ(run.answers, std::vector<std::string>{"error"});
  EXPECT_EQ(run.peer.count(), 0u);
}

TEST(LoginPinger, DestroyedWhileAskingNothingRuns) {
  ToursRun run;
  adoptToursPassword(*run.app);
  run.peer.on("POST", "/tours/api/login", testsup::PeerReply(200, R"({"type":"ok"})").withDelay(300));
  auto p = std::make_unique<LoginPinger>(*run.app, run.record());
  p->ping();
  // Destroyed before the loop has run. The loop then goes on well past the 300 of the delayed
  // reply, so a late callback would show up in the answers.
  p.reset();
  run.run(1000);
  EXPECT_TRUE(run.answers.empty());
}

}  // namespace
}  // namespace app::leisure
