#pragma once
// Test helpers shared by every test program.
//
// HttpPeer: a loopback HTTP server for tests (cpp-httplib). It binds
// 127.0.0.1 on an ephemeral port and serves from a background thread until
// destroyed. Replies are scripted per method and path; every request is
// recorded (method, path, query, headers, body, decoded form parameters) and
// can be read back from the test thread at any time.
//
//   testsup::HttpPeer peer;
//   peer.on("POST", "/auth", {200, R"({"success":true,"token":"t"})", "application/json"});
//   peer.on("GET", "/slow", testsup::PeerReply(200, "late").withDelay(300));
//   peer.handle("POST", "/visit", [](const testsup::PeerRequest& r) {
//     return testsup::PeerReply{200, r.param("nfs_code")};
//   });
//   app.settings.workUrl = peer.url("/");        // "http://127.0.0.1:PORT/"
//   ... run ...
//   EXPECT_EQ(peer.count("POST", "/auth"), 1u);
//   EXPECT_EQ(peer.last()->header("x-access-token"), "");
//
// Note: the HTTP library drops request headers whose value is empty, so a
// header sent empty reads as absent here. Every reply closes its connection.
// A request with no script gets 404 and the body "not scripted". Scripts can
// be changed while the server runs. A path given as "/files/*" matches every
// path that begins with "/files/". Also here: TempSandbox (a fresh temporary
// directory, removed with its content at the end), closedPort() (a port on
// 127.0.0.1 that refuses connections), and SilentListener (a port whose
// connect attempts hang, for bounded online tests).
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testsup {

struct PeerRequest {
  std::string method;
  std::string path;   // without the query
  std::string query;  // the raw text after "?", if any
  std::vector<std::pair<std::string, std::string>> headers;  // names as received
  std::string body;
  // Form fields (application/x-www-form-urlencoded body) and query
  // parameters, percent-decoded ("+" as a blank).
  std::multimap<std::string, std::string> params;

  // First header of that name, case-insensitive; nothing when absent.
  std::optional<std::string> header(const std::string& name) const;
  // First parameter of that name; the empty text when absent.
  std::string param(const std::string& name) const;
  bool hasParam(const std::string& name) const { return params.count(name) > 0; }
};

struct PeerReply {
  PeerReply(int status = 200, std::string body = {}, std::string contentType = "text/plain; charset=utf-8")
      : status(status), body(std::move(body)), contentType(std::move(contentType)) {}
  PeerReply& withHeader(std::string name, std::string value) {
    headers.emplace_back(std::move(name), std::move(value));
    return *this;
  }
  PeerReply& withDelay(int ms) {
    delayMs = ms;
    return *this;
  }

  int status;
  std::string body;
  std::string contentType;
  std::vector<std::pair<std::string, std::string>> headers;
  int delayMs = 0;  // the server waits this long (real time) before answering
};

class HttpPeer {
 public:
  using Handler = std::function<PeerReply(const PeerRequest&)>;

  HttpPeer();  // starts serving; the test fails at once if it cannot bind
  ~HttpPeer();
  HttpPeer(const HttpPeer&) = delete;
  HttpPeer& operator=(const HttpPeer&) = delete;

  int port() const { return port_; }
  // "http://127.0.0.1:PORT" followed by the path ("" gives no trailing slash).
  std::string url(const std::string& path = "") const;

  // The same reply to every request of that method ("*" for any) and path.
  void on(const std::string& method, const std::string& path, PeerReply reply);
  // A reply computed per request (runs on the server's thread).
  void handle(const std::string& method, const std::string& path, Handler h);
  // A sequence of replies, one per request; the last repeats.
  void onSequence(const std::string& method, const std::string& path, std::vector<PeerReply> replies);

  std::vector<PeerRequest> requests() const;
  std::vector<PeerRequest> requests(const std::string& method, const std::string& path) const;
  size_t count() const;
  size_t count(const std::string& method, const std::string& path) const;
  std::optional<PeerRequest> last() const;
  void clearRequests();
  // Waits (real time, bounded) until at least n requests have arrived.
  bool waitForRequests(size_t n, std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
  int port_ = 0;
};

// A fresh directory under the system's temporary directory, removed with all
// its content when the object goes.
class TempSandbox {
 public:
  explicit TempSandbox(const std::string& prefix = "liventa-test");
  ~TempSandbox();
  TempSandbox(const TempSandbox&) = delete;
  TempSandbox& operator=(const TempSandbox&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// A port on 127.0.0.1 that nothing listens on (bound once, then closed), so
// a connection to it is refused.
int closedPort();

// A listening socket on 127.0.0.1 that never accepts and whose accept queue
// is already full: further connect attempts get no answer and hang until
// the caller's own time limit ends them.
class SilentListener {
 public:
  SilentListener();
  ~SilentListener();
  SilentListener(const SilentListener&) = delete;
  SilentListener& operator=(const SilentListener&) = delete;
  int port() const { return port_; }

 private:
  int listenFd_ = -1;
  int port_ = 0;
  std::vector<int> fillers_;
};

// Percent-decodes a form or query value ("+" as a blank).
std::string formDecode(const std::string& s);

}  // namespace testsup
