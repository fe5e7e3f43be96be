/*
 * Sends mail and data through eng::Http to a local peer, then checks both what the relay received
 * and what the caller heard. Each message carries a fresh opid and a hash, the MD5 of the opid
 * followed by the proof word. Sending only starts a request, and pump polls until none is in
 * flight, so relay and replies are checked after it. Failures reach the caller through the same
 * text callback as replies, and relayAccepted tells success from the rest.
 */
#include "controller/net/Mailer.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <set>
#include <type_traits>

#include "main/Settings.h"
#include "tests/support/HttpPeer.h"

namespace app {
namespace {

// MD5 by the openssl program: a second code path for the relay's check.
std::string opensslMd5(const std::string& text) {
  // The '%s' format adds no newline, which would change the digest, and -r prints the digest ahead
  // of the name.
  std::string cmd = "printf '%s' '" + text + "' | openssl dgst -md5 -r";
  std::string out;
  if (FILE* p = popen(cmd.c_str(), "r")) {
    std::array<char, 256> buf{};
    while (fgets(buf.data(), buf.size(), p)) out += buf.data();
    pclose(p);
  }
  // An MD5 digest is 32 hex digits. If the program gives no output the result is empty and the
  // comparison fails.
  return out.substr(0, 32);
}

struct MailerTest : ::testing::Test {
  eng::Trace trace;
  eng::Http http{trace};
  testsup::HttpPeer relay;
  const std::string proof = Settings().mailProofWord;

  void SetUp() override { relay.on("POST", "/m.php", {200, "Message sent!"}); }
  void pump() {
    // The bound on rounds ends the wait for a request that never finishes, so the test fails on
    // its checks and does not hang.
    for (int i = 0; i < 200 && http.inFlight(); ++i) http.poll(50);
  }
  std::string traceText() {
    std::string all;
    for (auto& e : trace.events()) all += e.dump() + "\n";
    return all;
  }
};

TEST_F(MailerTest, MessageCarriesOpidAndItsDigest) {
  Mailer mailer(http, trace, relay.url("/"), proof);
  // Quotes, a line break, a tab and non-ASCII letters must survive JSON escaping; the comparison
  // is made after parsing, so the escaped form itself is free to vary.
  const std::string subject = "Заказ \"Ужин\" №5";
  const std::string body = "<p>Строка 1\nСтрока 2</p>\t<b>\"итого\": 500 ₽</b>";
  std::vector<std::string> replies;
  mailer.sendMail(subject, body, [&](const std::string& r) { replies.push_back(r); });
  pump();
  EXPECT_EQ(replies, std::vector<std::string>{"Message sent!"});

  ASSERT_EQ(relay.count("POST", "/m.php"), 1u);
  auto req = *relay.last();
  EXPECT_EQ(req.header("Content-Type"), "application/json");
  auto msg = parseJson(req.body);
  ASSERT_TRUE(msg && msg->is_object());
  // The two message fields plus opid and hash, and nothing more.
  EXPECT_EQ(msg->size(), 4u);
  EXPECT_EQ((*msg)["messageHeader"], subject);
  EXPECT_EQ((*msg)["messageBody"], body);
  std::string opid = (*msg)["opid"];
  EXPECT_EQ(opid.size(), 32u);
  // A set of 32 means that no character occurs twice within an id: 32 different ones out of the 36
  // lower-case letters and digits.
  EXPECT_EQ(std::set<char>(opid.begin(), opid.end()).size(), 32u);
  for (char c : opid) EXPECT_TRUE((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'));
  EXPECT_EQ((*msg)["hash"], opensslMd5(opid + proof));

  std::string t = traceText();
  // Neither the proof word nor the text of the mail may show up in any trace event.
  EXPECT_EQ(t.find(proof), std::string::npos);
  EXPECT_EQ(t.find("Строка"), std::string::npos);
}

TEST_F(MailerTest, ReplyTextReachesTheCallerUnchangedWhateverTheStatus) {
  // The 500 and the 403 are still answers, so their bodies are passed on; the network error text
  // is kept for requests that get no answer.
  relay.onSequence("POST", "/m.php", {{200, "Mail queued. Message sent!"}, {500, "OK"}, {403, "Wrong hash"}});
  Mailer mailer(http, trace, relay.url("/"), proof);
  std::vector<std::string> replies;
  for (int i = 0; i < 3; ++i) {
    mailer.sendMail("s", "b", [&](const std::string& r) { replies.push_back(r); });
    pump();
  }
  EXPECT_EQ(replies, (std::vector<std::string>{"Mail queued. Message sent!", "OK", "Wrong hash"}));
  std::set<std::string> opids;
  for (auto& r : relay.requests()) opids.insert((*parseJson(r.body))["opid"]);
  EXPECT_EQ(opids.size(), 3u);
}

TEST_F(MailerTest, OpidsNeverRepeat) {
  std::set<std::string> many;
  // value() throws if no id could be made, so a failing random source cannot pass unnoticed as a
  // missing entry.
  for (int i = 0; i < 2000; ++i) many.insert(makeOpid().value());
  EXPECT_EQ(many.size(), 2000u);
}

TEST_F(MailerTest, WithoutASecureIdOrAProofWordNothingIsSentAndTheCallerHears) {
  int bytes = 0;
  // The source fails part-way through an id.
  RandomBytes failing = [&](size_t n) { return ++bytes > 5 ? std::string() : std::string(n, '\x07'); };
  EXPECT_EQ(makeOpid(failing), std::nullopt);

  std::vector<std::string> replies;
  Mailer mailer(http, trace, relay.url("/"), proof);
  // Three ways to be refused follow: a Mailer with a dead random source, a Mailer with an empty
  // proof word, and a ServerConnect with an empty proof word.
  mailer.sender().setRandomSource([](size_t) { return std::string(); });
  mailer.sendMail("s", "b", [&](const std::string& r) { replies.push_back(r); });
  Mailer unproved(http, trace, relay.url("/"), "");
  unproved.sendMail("s", "b", [&](const std::string& r) { replies.push_back(r); });
  ServerConnect conn(http, trace, relay.url("/m.php"), "", [&](const std::string& r) { replies.push_back(r); });
  conn.send(Value{{"a", 1}});
  pump();
  EXPECT_EQ(replies, (std::vector<std::string>(3, kNotSent)));
  EXPECT_EQ(relay.count(), 0u);
  int said = 0;
  for (auto& e : trace.eventsOf("console")) {
    const std::string l = e["line"];
    // The comparison adds 0 or 1, so said counts lines that match either text: one for the random
    // source and two for the proof word make 3.
    said += l == "@ mail: the secure random source failed; nothing sent" ||
            l == "@ mail: no proof word is configured (mailProofWord); nothing sent";
  }
  EXPECT_EQ(said, 3);
}

// The build breaks if these types become copyable or movable in the ways listed. Destroying a
// sender cancels its request in flight, so a request needs one fixed owner.
static_assert(!std::is_copy_constructible_v<Mailer> && !std::is_move_constructible_v<Mailer>);
static_assert(!std::is_copy_assignable_v<ServerConnect> && !std::is_move_constructible_v<ServerConnect>);
static_assert(!std::is_copy_constructible_v<RelaySender> && !std::is_move_assignable_v<RelaySender>);

TEST_F(MailerTest, ServerConnectPostsDataToTheAddressAsGiven) {
  relay.on("POST", "/api/book", {200, "OK"});
  std::vector<std::string> replies;
  // Unlike Mailer, which adds m.php to a base address, this posts to the address it is given. The
  // payload sits whole under "data", so with opid and hash there are three fields.
  ServerConnect conn(http, trace, relay.url("/api/book"), proof, [&](const std::string& r) { replies.push_back(r); });
  conn.send(Value{{"day", "20.12.2026"}, {"places", {1, 2}}});
  pump();
  EXPECT_EQ(replies, std::vector<std::string>{"OK"});
  auto msg = parseJson(relay.last()->body);
  EXPECT_EQ((*msg)["data"], (Value{{"day", "20.12.2026"}, {"places", {1, 2}}}));
  EXPECT_EQ((*msg)["hash"], cryptoMe((*msg)["opid"].get<std::string>() + proof));
  EXPECT_EQ(msg->size(), 3u);
}

TEST_F(MailerTest, TransportErrorGivesNetworkErrorOnce) {
  // Nothing listens on this port, so the connection fails and no reply text exists.
  Mailer mailer(http, trace, "http://127.0.0.1:" + std::to_string(testsup::closedPort()) + "/", proof);
  std::vector<std::string> replies;
  mailer.sendMail("s", "b", [&](const std::string& r) { replies.push_back(r); });
  pump();
  EXPECT_EQ(replies, std::vector<std::string>{"Network error!"});
  EXPECT_EQ(trace.eventsOf("console").back()["line"], "Network error!");

  http.setNetworkOn(false);
  Mailer offline(http, trace, relay.url("/"), proof);
  offline.sendMail("s", "b", [&](const std::string& r) { replies.push_back(r); });
  pump();
  EXPECT_EQ(replies.back(), "Network error!");
  // The first mailer pointed at another port and the second had the network switched off, so the
  // relay must have seen neither.
  EXPECT_EQ(relay.count(), 0u);
}

TEST_F(MailerTest, NoCallbackIntoADeadOwnerOrAfterTheSenderIsGone) {
  int calls = 0;
  {
    auto owner = std::make_shared<int>(0);
    Mailer mailer(http, trace, relay.url("/"), proof);
    // The last argument ties the callback to the owner's life. The send must not keep the owner
    // alive: once the owner is reset, the reply that pump brings in is dropped.
    mailer.sendMail("s", "b", [&](const std::string&) { ++calls; }, owner);
    owner.reset();  // the screen that asked is gone
    pump();
    EXPECT_EQ(mailer.endpoint(), relay.url("/m.php"));
  }
  {
    auto m = std::make_unique<Mailer>(http, trace, relay.url("/"), proof);
    m->sendMail("s", "b", [&](const std::string&) { ++calls; });
    // Destroyed before any polling, so the reply cannot have arrived yet.
    m.reset();  // cancels the request in flight
    pump();
  }
  EXPECT_EQ(calls, 0);
}

TEST(RelayAcceptedTest, BothSuccessFormsAndNothingElse) {
  struct Case {
    const char* reply;
    bool sent;
  };
  // Success is exactly "OK", or a text that ends in "Message sent!". Words in front are allowed,
  // words after it are not, and letter case and a trailing line break count.
  for (const Case& c : {Case{"OK", true}, Case{"Message sent!", true}, Case{"Mail: Message sent!", true},
                        Case{"", false}, Case{"ok", false}, Case{"OK\n", false}, Case{"Message sent", false},
                        Case{"Message sent! later", false}, Case{kNetworkError, false}, Case{kNotSent, false},
                        Case{"403", false}})
    EXPECT_EQ(relayAccepted(c.reply), c.sent) << '"' << c.reply << '"';
}

TEST(CryptoMeTest, IsTheMd5Hex) {
  // Well-known MD5 values, which check the digest without help from the openssl program.
  EXPECT_EQ(cryptoMe(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(cryptoMe("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

}  // namespace
}  // namespace app
