/*
 * Posts JSON mails to a loopback relay and checks its status, its reply text and the list of mails
 * it kept. A mail proves itself by a hash over its opid and a proof word, and the cases vary one
 * part at a time to reach each refusal. Most tests use a fixture with a relay of its own, so opids
 * used in one test are still fresh in the next. The last test runs the relay as a separate
 * program.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <thread>

#include "tests/tools/support/PeerProcess.h"
#include "tools/mailrelay-peer/MailRelayPeer.h"

using nlohmann::json;

namespace {

const char* kOpid = "k3x9a1b7c2d8e4f0g5h6i1j2l3m4n5p6";

// Builds a mail whose hash is the digest of the opid directly followed by the proof word, so a
// wrong word gives a well-formed but refused mail. The default body holds quotes and a line break
// to test that JSON escaping brings them through intact.
json mail(const std::string& opid, const std::string& proof, const std::string& subject = "Заказ",
          const std::string& body = "<p>Столик \"у окна\"\nна 19:00</p>") {
  return {{"messageHeader", subject},
          {"messageBody", body},
          {"opid", opid},
          {"hash", peers::MailRelayPeer::md5Hex(opid + proof)}};
}

class MailRelayPeerTest : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running against a relay that did not start.
  void SetUp() override { ASSERT_TRUE(relay.start()) << relay.error(); }

  // Status and text of the relay's reply; status 0 when none came.
  std::pair<int, std::string> send(const std::string& body, const std::string& path = "/m.php") {
    // A new client for each call lets send run on another thread, as the slow relay test does.
    httplib::Client c("127.0.0.1", relay.port());
    auto res = c.Post(path.c_str(), body, "application/json");
    if (!res) return {0, ""};
    return {res->status, res->body};
  }

  peers::MailRelayPeer relay;
};

TEST(MailRelayDigest, IsLowerCaseMd5Hex) {
  // The other tests make their hashes with md5Hex itself, so a fault in it could go unnoticed
  // there; these fixed digests check it on its own.
  EXPECT_EQ(peers::MailRelayPeer::md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(peers::MailRelayPeer::md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST_F(MailRelayPeerTest, AcceptsAGoodMailIntact) {
  auto [status, text] = send(mail(kOpid, "lvnt26").dump());
  EXPECT_EQ(status, 200);
  EXPECT_EQ(text, "Message sent!");
  auto mails = relay.mails();
  ASSERT_EQ(mails.size(), 1u);
  EXPECT_EQ(mails[0].subject, "Заказ");
  EXPECT_EQ(mails[0].body, "<p>Столик \"у окна\"\nна 19:00</p>");
  EXPECT_EQ(mails[0].opid, kOpid);

  // The same list can be read over HTTP, as a JSON array with the member names of the posted mail.
  httplib::Client c("127.0.0.1", relay.port());
  auto res = c.Get("/__mails");
  ASSERT_TRUE(res);
  EXPECT_EQ(json::parse(res->body)[0]["messageHeader"], "Заказ");
}

TEST_F(MailRelayPeerTest, RefusesWhatDoesNotProveItself) {
  json upperHash = mail("b0000000000000000000000000000001", "lvnt26");
  // "X" is no hex digit, so the digest keeps its length but cannot match.
  upperHash["hash"] = "X" + upperHash["hash"].get<std::string>().substr(1);
  json noBody = mail("b0000000000000000000000000000002", "lvnt26");
  noBody.erase("messageBody");
  struct Case {
    const char* name;
    std::string body;
    int status;
  } cases[] = {
      {"wrong proof word", mail("b0000000000000000000000000000003", "wrong").dump(), 403},
      {"digest of another id", [] {
         // The hash is made for the id ending in 4 and the id is then changed to the one ending in
         // 5, which shows that a hash cannot be carried over to another mail.
         json m = mail("b0000000000000000000000000000004", "lvnt26");
         m["opid"] = "b0000000000000000000000000000005";
         return m.dump();
       }(), 403},
      {"spoilt digest", upperHash.dump(), 403},
      {"no body member", noBody.dump(), 400},
      {"no JSON", "subject=x", 400},
      {"empty opid", mail("", "lvnt26").dump(), 400},
  };
  for (const auto& c : cases) EXPECT_EQ(send(c.body).first, c.status) << c.name;
  // Refused mails must leave no trace in the list, whatever the reason for the refusal.
  EXPECT_TRUE(relay.mails().empty());

  httplib::Client client("127.0.0.1", relay.port());
  auto res = client.Get("/m.php");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 405);
}

TEST_F(MailRelayPeerTest, RefusesARepeatedOpid) {
  EXPECT_EQ(send(mail(kOpid, "lvnt26", "first").dump()).first, 200);
  auto [status, text] = send(mail(kOpid, "lvnt26", "second").dump());
  EXPECT_EQ(status, 409);
  EXPECT_NE(text, "Message sent!");
  ASSERT_EQ(relay.mails().size(), 1u);
  EXPECT_EQ(relay.mails()[0].subject, "first");
  // A refused digest does not use the id up.
  const std::string fresh = "c0000000000000000000000000000001";
  EXPECT_EQ(send(mail(fresh, "wrong").dump()).first, 403);
  EXPECT_EQ(send(mail(fresh, "lvnt26").dump()).first, 200);
  // Refused posts count as requests too: the replies were 200, 409, 403 and 200, although two
  // mails were kept.
  EXPECT_EQ(relay.requests().size(), 4u);
}

TEST(MailRelayConfigured, OwnProofWordReplyAndDataMessages) {
  peers::MailRelayPeer relay("s3cr3t");
  relay.setSuccessReply("OK");
  ASSERT_TRUE(relay.start());
  httplib::Client c("127.0.0.1", relay.port());

  // With a proof word of its own the relay no longer accepts the default one. The refusal leaves
  // kOpid unused, so the next post can send it again.
  auto bad = c.Post("/m.php", mail(kOpid, "lvnt26").dump(), "application/json");
  ASSERT_TRUE(bad);
  EXPECT_EQ(bad->status, 403);
  auto good = c.Post("/m.php", mail(kOpid, "s3cr3t").dump(), "application/json");
  ASSERT_TRUE(good);
  EXPECT_EQ(good->body, "OK");

  // A message may carry "data" in place of a header and body, and may go to another path; the hash
  // is made in the same way.
  json data = {{"data", {{"order", 7}}},
               {"opid", "d0000000000000000000000000000001"},
               {"hash", peers::MailRelayPeer::md5Hex("d0000000000000000000000000000001s3cr3t")}};
  auto sent = c.Post("/orders/save", data.dump(), "application/json");
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->status, 200);
  auto mails = relay.mails();
  ASSERT_EQ(mails.size(), 2u);
  EXPECT_EQ(mails[1].path, "/orders/save");
  EXPECT_EQ(mails[1].data["order"], 7);
}

TEST_F(MailRelayPeerTest, ASlowRelayKeepsTheMailBeforeItAnswers) {
  relay.setReplyDelay(std::chrono::milliseconds(400));
  // Atomic because the client thread sets it while this thread reads it. The reply itself is a
  // plain pair and is read after the join.
  std::atomic<bool> answered{false};
  std::pair<int, std::string> reply;
  std::thread client([&] {
    reply = send(mail(kOpid, peers::MailRelayPeer::kDefaultProofWord).dump());
    answered = true;
  });
  ASSERT_TRUE(relay.waitForRequests(1));
  // The request can be counted a moment before its mail is kept, so this polls in short steps,
  // about 200 ms in all, which leaves room before the 400 ms answer.
  for (int i = 0; i < 200 && relay.mails().empty(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_EQ(relay.mails().size(), 1u);
  EXPECT_FALSE(answered) << "the answer waits for the delay";
  client.join();
  EXPECT_EQ(reply, (std::pair<int, std::string>{200, "Message sent!"}));
}

TEST(MailRelayProgram, TakesProofWordFromTheCommandLine) {
  const std::string program = std::string(LIVENTA_BINARY_DIR) + "/tools/mailrelay-peer/mailrelay-peer";
  // Port 0 lets the system choose a free port, and the program reports it in its first line.
  peertest::PeerProcess p(program, {"--port", "0", "--proof", "abc123"});
  ASSERT_GT(p.port(), 0) << "first line: " << p.firstLine();
  httplib::Client c("127.0.0.1", p.port());
  auto res = c.Post("/m.php", mail(kOpid, "abc123").dump(), "application/json");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->body, "Message sent!");
  // SIGTERM must lead to a normal exit with status 0; a program killed by the signal would give
  // -1.
  EXPECT_EQ(p.terminate(), 0);
}

}  // namespace
