#include "engine/net/Http.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <optional>
#include <thread>

#include "tests/support/HttpPeer.h"
#include "tests/support/RawCapture.h"
#include "tests/support/Files.h"

namespace {

using eng::Http;
using eng::HttpReply;
using eng::HttpRequest;
namespace fs = std::filesystem;

struct Owner : eng::Tracked {
  int replies = 0;
};

// Everything in a directory besides the named files (stray temporaries).
std::vector<std::string> othersIn(const fs::path& dir, const std::vector<std::string>& known) {
  std::vector<std::string> out;
  for (auto& e : fs::directory_iterator(dir)) {
    auto n = e.path().filename().string();
    if (std::find(known.begin(), known.end(), n) == known.end()) out.push_back(n);
  }
  return out;
}

// A server on 127.0.0.1 that accepts each connection and closes it at once.
class SlammingServer {
 public:
  SlammingServer() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(fd_, 8);
    socklen_t len = sizeof a;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    thread_ = std::thread([this] {
      while (!stop_) {
        int c = ::accept(fd_, nullptr, nullptr);
        if (c >= 0) ::close(c);
      }
    });
  }
  ~SlammingServer() {
    stop_ = true;
    ::shutdown(fd_, SHUT_RDWR);
    ::close(fd_);
    thread_.join();
  }
  int port() const { return port_; }

 private:
  int fd_ = -1, port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

class HttpTest : public ::testing::Test {
 protected:
  // Runs the loop until the transfer is over (bounded real time).
  void settle() {
    for (int i = 0; i < 100 && http.inFlight(); ++i) http.poll(100);
  }
  std::optional<HttpReply> send(HttpRequest req) {
    std::optional<HttpReply> got;
    auto h = http.request(std::move(req), [&](const HttpReply& r) { got = r; });
    settle();
    return got;
  }

  eng::Trace trace;
  Http http{trace};
  testsup::HttpPeer peer;
};

TEST_F(HttpTest, HeadersAndBodyReachThePeerAsSent) {
  peer.on("POST", "/auth", {200, R"({"success":true})", "application/json"});
  const std::string body = "email=a%40b.ru&password=p%26%3D%2B&x=%0D%0A+1";
  auto r = send({"POST", peer.url("/auth"),
                 {{"Accept", "*/*"},
                  {"Cache-Control", "no-cache"},
                  {"Content-Type", "application/x-www-form-urlencoded"},
                  {"x-access-token", ""}},
                 body});
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->isError) << r->errorText;
  EXPECT_EQ(r->status, 200);
  EXPECT_EQ(r->body, R"({"success":true})");

  ASSERT_EQ(peer.count(), 1u);
  auto got = *peer.last();
  EXPECT_EQ(got.method, "POST");
  EXPECT_EQ(got.path, "/auth");
  EXPECT_EQ(got.body, body);
  EXPECT_EQ(got.header("Accept"), "*/*");
  EXPECT_EQ(got.header("Cache-Control"), "no-cache");
  EXPECT_EQ(got.header("Content-Type"), "application/x-www-form-urlencoded");
  EXPECT_EQ(got.param("password"), "p&=+");
  EXPECT_EQ(got.param("x"), "\r\n 1");
  EXPECT_FALSE(got.header("Expect")) << "no 100-continue round trip";
}

// A session cookie from one reply goes with the later requests of the same
// run, and with no other run's.
TEST_F(HttpTest, CookiesAreKeptForTheRun) {
  peer.on("POST", "/login", testsup::PeerReply(200, "in").withHeader("Set-Cookie", "s=tok-1; Path=/"));
  peer.on("POST", "/orders", {200, "[]"});
  ASSERT_TRUE(send({"POST", peer.url("/login"), {}, ""}));
  ASSERT_TRUE(send({"POST", peer.url("/orders"), {}, ""}));
  EXPECT_EQ(peer.last()->header("Cookie"), "s=tok-1");
  Http other{trace};
  auto h = other.request({"POST", peer.url("/orders"), {}, ""}, [](const HttpReply&) {});
  for (int i = 0; i < 100 && other.inFlight(); ++i) other.poll(100);
  EXPECT_FALSE(peer.last()->header("Cookie"));
}

TEST_F(HttpTest, AnEmptyHeaderValueIsStillSent) {
  testsup::RawCapture cap;
  auto r = send({"GET", "http://127.0.0.1:" + std::to_string(cap.port()) + "/p", {{"x-access-token", ""}}, ""});
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->isError) << r->errorText;
  EXPECT_EQ(r->body, "ok");
  EXPECT_NE(cap.take().find("\r\nx-access-token:\r\n"), std::string::npos) << cap.take();
}

TEST_F(HttpTest, EveryMethodCarriesItsBody) {
  for (std::string m : {"GET", "POST", "PUT", "PATCH", "DELETE"}) {
    SCOPED_TRACE(m);
    peer.clearRequests();
    peer.on(m, "/m", {200, "ok " + m});
    std::string body = m == "GET" ? "" : "{\"k\":\"Ливента\"}";
    auto r = send({m, peer.url("/m"), {{"Content-Type", "application/json; charset=utf-8"}}, body});
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->isError) << r->errorText;
    EXPECT_EQ(r->body, "ok " + m);
    ASSERT_EQ(peer.count(), 1u);
    EXPECT_EQ(peer.last()->method, m);
    EXPECT_EQ(peer.last()->body, body);
  }
}

TEST_F(HttpTest, AnErrorStatusWithABodyIsAReplyNotATransportError) {
  for (int status : {404, 500, 503}) {
    peer.on("POST", "/visit", {status, R"({"success":false,"message":"boom"})", "application/json"});
    auto r = send({"POST", peer.url("/visit"), {}, "a=1"});
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->isError);
    EXPECT_EQ(r->status, status);
    EXPECT_EQ(r->body, R"({"success":false,"message":"boom"})");
  }
}

TEST_F(HttpTest, TransportFailuresSetTheErrorFlag) {
  SlammingServer slam;
  peer.on("GET", "/slow", testsup::PeerReply(200, "late").withDelay(3000));
  struct Case {
    const char* name;
    std::string url;
    int timeoutMs;
  } cases[] = {
      {"refused: nothing listens", "http://127.0.0.1:" + std::to_string(testsup::closedPort()) + "/x", 30000},
      {"closed without a reply", "http://127.0.0.1:" + std::to_string(slam.port()) + "/x", 30000},
      {"no reply within the time limit", peer.url("/slow"), 150},
      {"not an http address", "file:///etc/passwd", 30000},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    http.setTimeoutMs(c.timeoutMs);
    auto r = send({"GET", c.url, {}, ""});
    ASSERT_TRUE(r) << "a failure is still reported";
    EXPECT_TRUE(r->isError);
    EXPECT_FALSE(r->errorText.empty());
    EXPECT_TRUE(r->body.empty());
  }
}

TEST_F(HttpTest, AHeaderValueWithALineBreakIsRefusedNotSent) {
  auto r = send({"GET", peer.url("/x"), {{"x-access-token", "t\r\nX-Admin: 1"}}, ""});
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->isError);
  EXPECT_EQ(peer.count(), 0u);
}

TEST_F(HttpTest, NetworkOffFailsRequestsAndProbesAsAnOutage) {
  peer.on("GET", "/x", {200, "ok"});
  http.setNetworkOn(false);
  std::optional<HttpReply> got;
  auto h = http.request({"GET", peer.url("/x"), {}, ""}, [&](const HttpReply& r) { got = r; });
  EXPECT_FALSE(got) << "replies come only from poll()";
  EXPECT_TRUE(http.inFlight());
  settle();
  ASSERT_TRUE(got);
  EXPECT_TRUE(got->isError);
  EXPECT_FALSE(got->errorText.empty());
  EXPECT_FALSE(http.probe("127.0.0.1", peer.port(), 1000).ok());
  EXPECT_EQ(peer.count(), 0u);

  http.setNetworkOn(true);
  EXPECT_TRUE(http.probe("127.0.0.1", peer.port(), 1000).ok());
  auto r = send({"GET", peer.url("/x"), {}, ""});
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->isError);
}

TEST_F(HttpTest, SwitchingTheNetworkOffFailsWhatIsInFlight) {
  peer.on("GET", "/slow", testsup::PeerReply(200, "late").withDelay(2000));
  std::optional<HttpReply> got;
  auto h = http.request({"GET", peer.url("/slow"), {}, ""}, [&](const HttpReply& r) { got = r; });
  for (int i = 0; i < 200 && peer.count() == 0; ++i) http.poll(10);
  ASSERT_EQ(peer.count(), 1u) << "the request is under way";
  http.setNetworkOn(false);
  http.poll(0);
  ASSERT_TRUE(got);
  EXPECT_TRUE(got->isError);
  EXPECT_FALSE(http.inFlight());
}

TEST_F(HttpTest, AReplyToADestroyedOwnerIsDropped) {
  peer.on("GET", "/x", testsup::PeerReply(200, "ok").withDelay(50));
  auto owner = std::make_unique<Owner>();
  Owner* raw = owner.get();
  // The callback touches the owner: under ASan a delivery after its death fails loudly.
  http.request({"GET", peer.url("/x"), {}, ""}, [raw](const HttpReply&) { raw->replies++; }, owner->lifeToken())
      .detach();
  ASSERT_TRUE(http.inFlight());
  owner.reset();
  settle();
  EXPECT_FALSE(http.inFlight());
  SUCCEED() << "the callback did not run";
}

TEST_F(HttpTest, ALiveOwnerGetsItsReplyOnce) {
  peer.on("GET", "/x", {200, "ok"});
  Owner owner;
  http.request({"GET", peer.url("/x"), {}, ""}, [&](const HttpReply&) { owner.replies++; }, owner.lifeToken())
      .detach();
  settle();
  http.poll(0);
  EXPECT_EQ(owner.replies, 1);
}

TEST_F(HttpTest, DestroyingTheHandleCancelsTheTransfer) {
  peer.on("GET", "/x", testsup::PeerReply(200, "ok").withDelay(100));
  bool called = false;
  {
    auto h = http.request({"GET", peer.url("/x"), {}, ""}, [&](const HttpReply&) { called = true; });
    http.poll(0);
    EXPECT_TRUE(http.inFlight());
  }
  EXPECT_FALSE(http.inFlight());
  http.poll(200);
  EXPECT_FALSE(called);
}

TEST_F(HttpTest, AHandlerMayCancelAnotherReadyReply) {
  peer.on("GET", "/x", {200, "ok"});
  int calls = 0;
  eng::Handle second;
  eng::Handle first;
  // Whichever lands first cancels the other, even when both are ready in one poll.
  first = http.request({"GET", peer.url("/x"), {}, ""}, [&](const HttpReply&) {
    calls++;
    second.cancel();
  });
  second = http.request({"GET", peer.url("/x"), {}, ""}, [&](const HttpReply&) {
    calls++;
    first.cancel();
  });
  settle();
  EXPECT_EQ(calls, 1);
}

TEST_F(HttpTest, AThrowingHandlerIsReportedAndTheLoopGoesOn) {
  peer.on("GET", "/x", {200, "ok"});
  int after = 0;
  auto a = http.request({"GET", peer.url("/x"), {}, ""}, [](const HttpReply&) { throw std::runtime_error("bad"); });
  settle();
  auto b = http.request({"GET", peer.url("/x"), {}, ""}, [&](const HttpReply&) { after++; });
  settle();
  EXPECT_EQ(after, 1);
  auto lines = trace.eventsOf("console");
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0]["line"].get<std::string>().rfind("@ http", 0), 0u);
}

TEST_F(HttpTest, TheTraceShowsMethodAndUrlOnly) {
  peer.on("POST", "/auth", {200, "ok"});
  auto url = peer.url("/auth");
  auto withUser = "http://user:secret@127.0.0.1:" + std::to_string(peer.port()) + "/auth";
  send({"POST", url, {{"x-access-token", "tok-123"}}, "password=hunter2"});
  send({"POST", withUser, {}, ""});
  auto ev = trace.eventsOf("http");
  ASSERT_EQ(ev.size(), 2u);
  EXPECT_EQ(ev[0]["method"], "POST");
  EXPECT_EQ(ev[0]["url"], url);
  EXPECT_EQ(ev[1]["url"], url) << "credentials in the address stay out of the trace";
  for (auto& e : trace.events()) {
    auto line = e.dump();
    EXPECT_EQ(line.find("hunter2"), std::string::npos);
    EXPECT_EQ(line.find("tok-123"), std::string::npos);
    EXPECT_EQ(line.find("secret"), std::string::npos);
  }
  for (auto& e : ev) EXPECT_EQ(e.size(), 4u) << e.dump();  // t, ev, method, url
}

// ---- downloads

class DownloadTest : public HttpTest {
 protected:
  struct Outcome {
    std::optional<HttpReply> reply;
    std::vector<std::pair<int64_t, int64_t>> progress;
  };
  Outcome fetch(const std::string& url) {
    Outcome o;
    auto h = http.download(
        url, target, [&](int64_t got, int64_t total) { o.progress.push_back({got, total}); },
        [&](const HttpReply& r) { o.reply = r; });
    settle();
    return o;
  }
  testsup::TempSandbox box;
  fs::path target = box / "catalog.json";
};

TEST_F(DownloadTest, ACompleteDownloadLandsWithProgress) {
  std::string payload(200000, 'x');
  peer.on("GET", "/catalog.json", {200, payload, "application/octet-stream"});
  auto o = fetch(peer.url("/catalog.json"));
  ASSERT_TRUE(o.reply);
  EXPECT_FALSE(o.reply->isError) << o.reply->errorText;
  EXPECT_EQ(o.reply->status, 200);
  EXPECT_EQ(testsup::readFile(target), payload);
  ASSERT_FALSE(o.progress.empty());
  EXPECT_EQ(o.progress.back().first, static_cast<int64_t>(payload.size()));
  for (size_t i = 1; i < o.progress.size(); ++i) EXPECT_GE(o.progress[i].first, o.progress[i - 1].first);
  EXPECT_TRUE(othersIn(box.path(), {"catalog.json"}).empty());
}

TEST_F(DownloadTest, AFailedDownloadKeepsTheEarlierFileAndLeavesNoOther) {
  peer.on("GET", "/missing", {404, "not here"});
  peer.on("GET", "/broken", {500, "oops"});
  struct Case {
    const char* name;
    std::string url;
    bool earlier;
  } cases[] = {
      {"404 over a good file", peer.url("/missing"), true},
      {"500 over a good file", peer.url("/broken"), true},
      {"refused over a good file", "http://127.0.0.1:" + std::to_string(testsup::closedPort()) + "/f", true},
      {"404 with no earlier file", peer.url("/missing"), false},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(target);
    if (c.earlier) std::ofstream(target) << "good";
    auto o = fetch(c.url);
    ASSERT_TRUE(o.reply);
    EXPECT_TRUE(o.reply->isError);
    EXPECT_EQ(fs::exists(target), c.earlier);
    if (c.earlier) {
      EXPECT_EQ(testsup::readFile(target), "good");
    }
    EXPECT_TRUE(othersIn(box.path(), {"catalog.json"}).empty());
  }
}

TEST_F(DownloadTest, ACancelledOrOrphanedDownloadLeavesNothing) {
  peer.on("GET", "/slow", testsup::PeerReply(200, "late").withDelay(300));
  std::ofstream(target) << "good";
  bool called = false;
  {
    auto h = http.download(peer.url("/slow"), target, nullptr, [&](const HttpReply&) { called = true; });
    http.poll(20);
  }
  auto owner = std::make_unique<Owner>();
  http.download(peer.url("/slow"), target, nullptr, [&](const HttpReply&) { called = true; }, owner->lifeToken())
      .detach();
  http.poll(20);
  owner.reset();
  settle();
  EXPECT_FALSE(called);
  EXPECT_EQ(testsup::readFile(target), "good");
  EXPECT_TRUE(othersIn(box.path(), {"catalog.json"}).empty());
}

TEST_F(DownloadTest, NetworkOffFailsADownload) {
  peer.on("GET", "/f", {200, "new"});
  std::ofstream(target) << "good";
  http.setNetworkOn(false);
  auto o = fetch(peer.url("/f"));
  ASSERT_TRUE(o.reply);
  EXPECT_TRUE(o.reply->isError);
  EXPECT_EQ(testsup::readFile(target), "good");
  EXPECT_EQ(peer.count(), 0u);
}

// ---- the online test

TEST(ProbeTest, AnswersTrueOrTheErrorText) {
  eng::Trace trace;
  Http http(trace);
  testsup::HttpPeer peer;
  EXPECT_TRUE(http.probe("127.0.0.1", peer.port(), 1000).ok());
  EXPECT_TRUE(http.probe("localhost", peer.port(), 1000).ok());
  auto refused = http.probe("127.0.0.1", testsup::closedPort(), 1000);
  ASSERT_FALSE(refused.ok());
  EXPECT_FALSE(refused.error().empty());
  for (std::string bad : {"", "a b", "127.0.0.1/x", "user@127.0.0.1"}) {
    auto r = http.probe(bad, 80, 100);
    EXPECT_FALSE(r.ok()) << bad;
  }
  EXPECT_FALSE(http.probe("127.0.0.1", 0, 100).ok());
  EXPECT_FALSE(http.probe("127.0.0.1", 70000, 100).ok());
  EXPECT_EQ(peer.count(), 0u) << "a probe sends no request";
}

TEST(ProbeTest, GivesUpWithinItsBoundWhenNothingAnswers) {
  testsup::SilentListener silent;
  auto r = eng::tcpProbe("127.0.0.1", silent.port(), 200);
  ASSERT_FALSE(r.ok());
  EXPECT_NE(r.error().find("timed out"), std::string::npos) << r.error();
}

TEST(HostPortTest, SplitsEveryForm) {
  struct Case {
    std::string in, host;
    int port;
  } cases[] = {
      {"example.org", "example.org", 80}, {"example.org:8080", "example.org", 8080},
      {"127.0.0.1:3000", "127.0.0.1", 3000}, {"[::1]:81", "::1", 81},
      {"[::1]", "::1", 80}, {"::1", "::1", 80},
  };
  for (auto& c : cases) {
    auto [h, p] = eng::splitHostPort(c.in, 80);
    EXPECT_EQ(h, c.host) << c.in;
    EXPECT_EQ(p, c.port) << c.in;
  }
}

}  // namespace
