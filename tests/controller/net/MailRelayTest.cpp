// Against the loopback mail relay: it checks the digest and refuses a replayed
// opid. Needs mailrelay_peer_lib linked into test_shell.
#ifdef LIVENTA_WITH_MAILRELAY_PEER
#include "controller/net/Mailer.h"

#include <gtest/gtest.h>

#include <set>

#include "main/Settings.h"
#include "tools/mailrelay-peer/MailRelayPeer.h"

namespace app {
namespace {

// Holds both ends of the conversation: the HTTP client that Mailer sends through and the relay
// that answers it. Tests queue a send, call pump() so that the exchange takes place, then compare
// the caller's reply with what the relay recorded.
struct MailRelayTest : ::testing::Test {
  eng::Trace trace;
  eng::Http http{trace};
  peers::MailRelayPeer relay;  // the relay's default proof word is the application's default
  const std::string proof = Settings().mailProofWord;

  // The assertion keeps the test body from running when the relay cannot start, and shows the
  // relay's own error.
  void SetUp() override { ASSERT_TRUE(relay.start()) << relay.error(); }
  void pump() {
    // Ends as soon as nothing is in flight. The limit of 200 polls turns an answer that never
    // comes into a failed expectation instead of an endless wait.
    for (int i = 0; i < 200 && http.inFlight(); ++i) http.poll(50);
  }
  std::string traceText() {
    std::string all;
    for (auto& e : trace.events()) all += e.dump() + "\n";
    return all;
  }
};

TEST_F(MailRelayTest, RelayAcceptsTheMailIntact) {
  Mailer mailer(http, trace, relay.url(), proof);
  const std::string subject = "Заказ \"Ужин\" №5";
  // Quotes, a line break and a tab need escaping in JSON, and the Cyrillic letters and the
  // currency sign take several bytes each. Equality at the relay shows that all of them survive
  // the journey.
  const std::string body = "<p>Строка 1\nСтрока 2</p>\t<b>\"итого\": 500 ₽</b>";
  std::vector<std::string> replies;
  mailer.sendMail(subject, body, [&](const std::string& r) { replies.push_back(r); });
  pump();
  ASSERT_EQ(replies, std::vector<std::string>{"Message sent!"});
  ASSERT_EQ(relay.mails().size(), 1u);
  EXPECT_EQ(relay.mails()[0].subject, subject);
  EXPECT_EQ(relay.mails()[0].body, body);

  auto req = relay.requests().at(0);
  EXPECT_EQ(req.method, "POST");
  EXPECT_EQ(req.path, "/m.php");
  EXPECT_EQ(req.header("Content-Type"), "application/json");
  auto msg = parseJson(req.body);
  ASSERT_TRUE(msg);
  std::string opid = (*msg)["opid"];
  EXPECT_EQ(opid.size(), 32u);
  // 32 different characters in 32 places: no character is repeated within an opid, though only 36
  // are allowed.
  EXPECT_EQ(std::set<char>(opid.begin(), opid.end()).size(), 32u);
  for (char c : opid) EXPECT_TRUE((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'));
  // The digest covers the opid followed by the proof word. The relay knows the word and can
  // compute the same digest, so the word itself need not be sent.
  EXPECT_EQ((*msg)["hash"], peers::MailRelayPeer::md5Hex(opid + proof));
  EXPECT_EQ(msg->size(), 4u);

  // Neither the proof word nor the mail's content reaches the trace.
  std::string t = traceText();
  EXPECT_EQ(t.find(proof), std::string::npos);
  EXPECT_EQ(t.find("Строка"), std::string::npos);
  EXPECT_EQ(t.find(opid), std::string::npos);
}

TEST_F(MailRelayTest, EverySendHasAFreshOpid) {
  Mailer mailer(http, trace, relay.url(), proof);
  int ok = 0;
  // All five are queued before the first poll, so ids must differ even between sends made at the
  // same moment. ok is captured by reference and has to live until pump() returns.
  for (int i = 0; i < 5; ++i) mailer.sendMail("s", "b", [&](const std::string& r) { ok += r == "Message sent!"; });
  pump();
  EXPECT_EQ(ok, 5);  // the relay refuses a repeated opid, so five accepts mean five ids
  std::set<std::string> ids;
  for (auto& m : relay.mails()) ids.insert(m.opid);
  EXPECT_EQ(ids.size(), 5u);
  std::set<std::string> many;
  // makeOpid() may return nothing; value() then throws and fails the test instead of adding an
  // empty id.
  for (int i = 0; i < 1000; ++i) many.insert(makeOpid().value());
  EXPECT_EQ(many.size(), 1000u);
}

TEST_F(MailRelayTest, RelayRefusesWrongDigestAndReplayedOpid) {
  // Only the proof word differs from the relay's, so the digest is the one thing that can be
  // refused.
  Mailer wrong(http, trace, relay.url(), "другое");
  std::string reply;
  wrong.sendMail("s", "b", [&](const std::string& r) { reply = r; });
  pump();
  EXPECT_EQ(reply, "Wrong hash");  // the reply text reaches the caller unchanged
  EXPECT_TRUE(relay.mails().empty());

  Mailer mailer(http, trace, relay.url(), proof);
  mailer.sendMail("s", "b", [&](const std::string& r) { reply = r; });
  pump();
  ASSERT_EQ(reply, "Message sent!");
  // Repeats the accepted body as it was, past Mailer, which would make a new opid. The digest is
  // still right, so only the used opid can cause the 409, and the count of mails must stay 1.
  eng::HttpRequest replay{"POST", relay.url() + "m.php", {{"Content-Type", "application/json"}}, relay.requests().back().body};
  eng::HttpReply got;
  auto h = http.request(replay, [&](const eng::HttpReply& r) { got = r; });
  pump();
  EXPECT_EQ(got.status, 409);
  EXPECT_EQ(relay.mails().size(), 1u);
}

TEST_F(MailRelayTest, ServerConnectSendsDataToTheAddressAsGiven) {
  std::vector<std::string> replies;
  relay.setSuccessReply("OK");
  // Unlike Mailer, whose requests arrive at /m.php, ServerConnect adds nothing to its address, so
  // the relay sees /booking.php. One connection serves several sends, and the callback given here
  // receives each reply.
  ServerConnect conn(http, trace, relay.url() + "booking.php", proof, [&](const std::string& r) { replies.push_back(r); });
  conn.send(Value{{"day", "20.12.2026"}, {"places", {1, 2}}});
  pump();
  // The data may be a plain text as well as an object.
  conn.send("second");
  pump();
  EXPECT_EQ(replies, (std::vector<std::string>{"OK", "OK"}));
  ASSERT_EQ(relay.mails().size(), 2u);
  EXPECT_EQ(relay.mails()[0].path, "/booking.php");
  EXPECT_EQ(relay.mails()[0].data, (nlohmann::json{{"day", "20.12.2026"}, {"places", {1, 2}}}));
}

}  // namespace
}  // namespace app
#endif
