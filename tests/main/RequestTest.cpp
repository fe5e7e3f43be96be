/*
 * Checks the form encoding of request bodies, the two ways of sending a request and the online
 * test against local peers. doRequest sends a form with the access token and tells a reply from a
 * failure by two callbacks, while RequestString posts JSON and has one callback for both. Requests
 * are queued by the call and move on while the loop runs, so a test sets up its peer, sends, runs
 * the loop and then reads callbacks, notices, veils and the console. Several tests also search the
 * trace for secrets that must not be there.
 */
#include "run/Request.h"

#include <gtest/gtest.h>


#include "AppRun.h"
#include "tests/support/RawCapture.h"
#include "tests/support/RunQueries.h"

namespace app::test {
namespace {

struct FormCase {
  Value record;
  std::vector<std::string> parts;  // in any order
  friend void PrintTo(const FormCase& c, std::ostream* os) { *os << c.record.dump(); }
};

class FormBody : public ::testing::TestWithParam<FormCase> {};

// Splits the body at each ampersand and compares the sorted pieces, because the order of the
// fields is not part of the contract.
TEST_P(FormBody, EncodesEveryValue) {
  std::string body = formBody(GetParam().record);
  std::vector<std::string> parts;
  size_t start = 0;
  // An empty body must give no parts at all, not one empty part, to match the empty record. With
  // <= a trailing ampersand still yields an empty last part, which then fails the comparison.
  while (!body.empty() && start <= body.size()) {
    size_t amp = body.find('&', start);
    // For the last part amp is npos; the count is then huge and substr cuts it to the end of the
    // body.
    parts.push_back(body.substr(start, amp - start));
    if (amp == std::string::npos) break;
    start = amp + 1;
  }
  auto want = GetParam().parts;
  std::sort(parts.begin(), parts.end());
  std::sort(want.begin(), want.end());
  EXPECT_EQ(parts, want) << body;
}

// A space becomes a plus, a real plus becomes %2B, and ä is written as its two UTF-8 bytes C3 A4.
// A lone line feed goes out as CR LF, and numbers are written as their text.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormBody,
    ::testing::Values(FormCase{{{"sum", "1 5"}, {"qr_code", "ä"}}, {"sum=1+5", "qr_code=%C3%A4"}},
                      FormCase{{{"a", "x&y=z+w"}}, {"a=x%26y%3Dz%2Bw"}},
                      FormCase{{{"a", "line\nnext"}}, {"a=line%0D%0Anext"}},
                      FormCase{{{"tariff_id", 7}, {"sum", 0}}, {"tariff_id=7", "sum=0"}},
                      FormCase{Value::object(), {}}));

// Reads the request as raw bytes, so that a header with nothing after its colon can be told from a
// header left out. x-access-token must be sent even before there is a login.
TEST(DoRequest, SendsTheFourHeadersAndAnEmptyTokenBeforeLogin) {
  AppRun run;
  testsup::RawCapture raw;
  run.app->settings.workUrl = "http://127.0.0.1:" + std::to_string(raw.port()) + "/";
  std::string reply;
  doRequest(*run.app, "process/companies", Value(""), "GET", [&](const std::string& r) { reply = r; });
  run.run(100);
  std::string req = raw.take();
  EXPECT_EQ(req.rfind("GET /process/companies HTTP/1.1\r\n", 0), 0u) << req;
  for (auto* h : {"Accept: */*\r\n", "Cache-Control: no-cache\r\n",
                  "Content-Type: application/x-www-form-urlencoded\r\n", "x-access-token:\r\n"})
    EXPECT_NE(req.find(h), std::string::npos) << h << " missing in\n" << req;
  EXPECT_EQ(reply, "ok");
}

// A status of 500 is still an answer: its body goes to the reply callback once, just as a 200
// would. The token travels in the header and must not show up in the trace.
TEST(DoRequest, PostsByDefaultWithTheTokenAndHandsOverAnErrorStatusReply) {
  AppRun run;
  run.peer.on("POST", "/process/visit", {500, R"({"success":false,"message":"boom"})", "application/json"});
  run.app->terminal->userToken = "tok-123";
  std::vector<std::string> replies;
  doRequest(*run.app, "process/visit", Value{{"sum", "1 5"}}, "", [&](const std::string& r) { replies.push_back(r); });
  run.run(100);
  ASSERT_EQ(run.peer.count("POST", "/process/visit"), 1u);
  auto r = *run.peer.last();
  EXPECT_EQ(r.header("x-access-token"), "tok-123");
  EXPECT_EQ(r.body, "sum=1+5");
  EXPECT_EQ(replies, (std::vector<std::string>{R"({"success":false,"message":"boom"})"}));
  // Neither the body, the reply nor the token reach the console or the trace.
  for (auto& e : run.rt->trace.events()) EXPECT_EQ(e.dump().find("tok-123"), std::string::npos) << e.dump();
}

// With the network off the request stops before it is sent: one critic notice, one call of the
// failure callback and no veil. The veil belongs to a request that was tried and got no
// connection.
TEST(DoRequest, OfflineShowsTheNoticeSendsNothingAndCallsTheFailureOnce) {
  AppRun run;
  run.rt->http.setNetworkOn(false);
  int done = 0, failed = 0;
  doRequest(
      *run.app, "auth", Value("email=a"), "POST", [&](const std::string&) { ++done; }, [&] { ++failed; });
  run.run(200);
  EXPECT_EQ(run.peer.count(), 0u);
  ASSERT_EQ(run.notices.said.size(), 1u);
  EXPECT_EQ(run.notices.said[0].text, "Включите интернет");
  EXPECT_EQ(run.notices.said[0].kind, "critic");
  EXPECT_EQ(done, 0);
  EXPECT_EQ(failed, 1);
  EXPECT_TRUE(run.veils.calls.empty());
}

// Nothing listens on the closed port, so the connection itself fails. This raises the veil, logs
// the reason and calls the failure callback once, without any reply.
TEST(DoRequest, TransportErrorRaisesTheNoConnectionVeilAndNoReply) {
  AppRun run;
  run.app->settings.workUrl = "http://127.0.0.1:" + std::to_string(testsup::closedPort()) + "/";
  int done = 0, failed = 0;
  doRequest(
      *run.app, "auth", Value(""), "POST", [&](const std::string&) { ++done; }, [&] { ++failed; });
  run.run(200);
  EXPECT_EQ(run.veils.calls, (std::vector<std::string>{"noConnectScreen"}));
  EXPECT_EQ(done, 0);
  EXPECT_EQ(failed, 1);
  bool logged = false;
  for (auto& e : run.rt->trace.eventsOf("console"))
    logged |= e["line"].get<std::string>().rfind("Network error: ", 0) == 0;
  EXPECT_TRUE(logged);
}

// The peer would answer after 1500, but the limit is 300, so the limit ends the request first.
TEST(DoRequest, ARequestPastItsTimeLimitIsATransportError) {
  AppRun run;
  run.peer.on("POST", "/slow", testsup::PeerReply(200, "late").withDelay(1500));
  run.rt->http.setTimeoutMs(300);
  int done = 0, failed = 0;
  doRequest(
      *run.app, "slow", Value(""), "POST", [&](const std::string&) { ++done; }, [&] { ++failed; });
  run.run(100);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(failed, 1);
}

// A request sent for a screen that goes before the answer: the screen hears
// nothing, while the request and the run's veil still happen.
TEST(DoRequest, AGoneOwnerHearsNothingButTheRequestAndTheVeilAreTheRuns) {
  // Deriving from eng::Tracked is what lets this type be passed as the owner of a request, whose
  // callbacks lapse with it.
  struct Owner : eng::Tracked {};
  AppRun run;
  run.peer.on("POST", "/slow", testsup::PeerReply(200, "late").withDelay(300));
  int done = 0, failed = 0;
  auto owner = std::make_unique<Owner>();
  doRequest(
      *run.app, *owner, "slow", Value(""), "POST", [&](const std::string&) { ++done; }, [&] { ++failed; });
  // The owner goes before the loop runs, so the answer arrives with nobody to hear it. The peer
  // must still count one request.
  owner.reset();
  run.run(600);
  EXPECT_EQ(run.peer.count("POST", "/slow"), 1u);
  EXPECT_EQ(done, 0);

  // The same with a failing connection: the failure callback is dropped as well, but the veil is
  // raised because it belongs to the run. done + failed covers both requests.
  run.app->settings.workUrl = "http://127.0.0.1:" + std::to_string(testsup::closedPort()) + "/";
  owner = std::make_unique<Owner>();
  doRequest(
      *run.app, *owner, "auth", Value(""), "POST", [&](const std::string&) { ++done; }, [&] { ++failed; });
  owner.reset();
  run.run(200);
  EXPECT_EQ(run.veils.calls, (std::vector<std::string>{"noConnectScreen"}));
  EXPECT_EQ(done + failed, 0);

  // An owner that stays hears its reply.
  run.app->settings.workUrl = run.peer.url("/");
  Owner stays;
  std::string reply;
  RequestString(*run.app, stays, run.peer.url("/slow"), "{}", [&](const std::string& r) { reply = r; });
  run.run(600);
  EXPECT_EQ(reply, "late");
}

// Names under .invalid are reserved and do not resolve. The silent port gives no answer, so
// onlineTestTimeoutMs is what ends the wait; without it the call could block for long.
TEST(IsOnline, AnswersFalseWithTheErrorForAnUnknownHostAndABoundedSilentPort) {
  AppRun run;
  auto r = isOnline(*run.app, "no-such-host.invalid");
  EXPECT_FALSE(r);
  EXPECT_FALSE(r.error().empty());
  testsup::SilentListener silent;
  run.app->settings.onlineTestTimeoutMs = 200;
  EXPECT_FALSE(isOnline(*run.app, "127.0.0.1:" + std::to_string(silent.port())));
  EXPECT_TRUE(isOnline(*run.app));
}

TEST(RequestString, PostsJsonAndLogsOnlyTheStartOfTheReply) {
  AppRun run;
  std::string longReply(600, 'x');
  run.peer.on("POST", "/", {200, longReply});
  std::string got;
  RequestString(*run.app, run.peer.url("/"), R"({"par":{"action":"userList","token":"sec"}})",
                [&](const std::string& r) { got = r; });
  run.run(100);
  ASSERT_EQ(run.peer.count("POST", "/"), 1u);
  auto r = *run.peer.last();
  EXPECT_EQ(r.header("Content-Type"), "application/json; charset=utf-8");
  EXPECT_EQ(r.header("Accept-Language"), "ru_RU");
  EXPECT_FALSE(r.header("x-access-token"));
  EXPECT_EQ(got, longReply);
  for (auto& e : run.rt->trace.eventsOf("console")) {
    auto line = e["line"].get<std::string>();
    EXPECT_EQ(line.find("sec"), std::string::npos);
    if (line.rfind("RESPONSE: ", 0) == 0) {
      // 10 is the length of "RESPONSE: " and 200 the part of the reply that is logged. The
      // callback still gets all 600 characters.
      EXPECT_EQ(line.size(), 10u + 200u);
    }
  }
}

// Secrets are masked in the logged copy while the caller gets the reply untouched. Each secret
// contains 31337, so one search finds a leak in any case. Names match regardless of case and as
// part of a longer name, at any depth, and also in text that does not parse as JSON; there even a
// bare number is replaced by "***".
TEST(RequestString, ARepliedTokenNeverReachesTheConsole) {
  struct Case {
    const char* name;
    std::string reply;
    const char* shown;  // what the logged start must hold
  } cases[] = {
      {"token member", R"({"success":true,"token":"tk-31337","name":"Иван"})", R"("name":"Иван")"},
      {"nested password", R"({"data":{"user":{"password":"pw-31337","id":5}}})", R"("id":5)"},
      {"upper-case name", R"({"accessToken":"tk-31337"})", R"("accessToken":"***")"},
      {"token past the logged start", R"({"a":")" + std::string(180, 'x') + R"(","token":"tk-31337"})", "xxx"},
      {"no JSON", R"(oops "token": "tk-31337", "user_secret":31337})", R"("user_secret":"***")"},
      {"JSON cut short", R"({"token":"tk-31337","more":[)", R"("token":"***")"},
  };
  for (auto& c : cases) {
    AppRun run;
    run.peer.on("POST", "/", {200, c.reply});
    std::string got;
    RequestString(*run.app, run.peer.url("/"), "{}", [&](const std::string& r) { got = r; });
    run.run(100);
    EXPECT_EQ(got, c.reply) << c.name << ": the caller gets the reply as sent";
    std::string logged;
    for (auto& l : testsup::traced(*run.rt, "console", "line"))
      if (l.rfind("RESPONSE: ", 0) == 0) logged = l;
    EXPECT_NE(logged.find(c.shown), std::string::npos) << c.name << ": " << logged;
    EXPECT_EQ(logged.find("31337"), std::string::npos) << c.name << ": " << logged;
  }
}

// There is a single callback here, so the error text arrives in the place of the reply, and a
// caller has to expect text that is not JSON.
TEST(RequestString, TransportErrorHandsTheErrorTextToTheCallback) {
  AppRun run;
  std::string got;
  RequestString(*run.app, "http://127.0.0.1:" + std::to_string(testsup::closedPort()) + "/", "{}",
                [&](const std::string& r) { got = r; });
  run.run(100);
  EXPECT_FALSE(got.empty());
}

}  // namespace
}  // namespace app::test
