#pragma once
// An HTTP/1.1 server on 127.0.0.1 that records every request exactly as sent
// and hands it to one handler. It serves from its own threads until stopped or
// destroyed; the handler runs on those threads, so it must guard its own state.
// Each connection carries one request and is closed after the reply.
//
// Test-only endpoints, never recorded and never passed to the handler:
//   GET /__requests     every recorded request as a JSON array (passwords masked)
//   DELETE /__requests  forgets the records
//   GET /__<name>       what addInspector registered under that name
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tools/peer-common/PeerRequest.h"

namespace peers {

class LoopbackServer {
 public:
  using Handler = std::function<Reply(const Request&)>;
  using Inspector = std::function<nlohmann::json()>;

  explicit LoopbackServer(Handler handler);
  ~LoopbackServer();  // stops
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  // Binds host:port (port 0: an ephemeral one) and starts serving. Only
  // loopback hosts are accepted. False, with error(), when it cannot.
  bool start(int port = 0, const std::string& host = "127.0.0.1");
  void stop();
  bool running() const;
  int port() const { return port_; }
  // "http://127.0.0.1:PORT/"
  std::string url() const;
  const std::string& error() const { return error_; }

  // Call before start: a JSON view served at GET /__<name>.
  void addInspector(const std::string& name, Inspector inspector);
  // Every request is also appended to this file as one JSON line (passwords masked).
  bool setRecordFile(const std::string& path);
  // One short line per request ("POST /auth 200"); never bodies or headers.
  void setLogger(std::function<void(const std::string&)> logger);

  std::vector<Request> requests() const;
  std::vector<Request> requests(const std::string& method, const std::string& path) const;
  void clearRequests();
  // Waits (real time, bounded) until at least n requests were recorded.
  bool waitForRequests(size_t n, std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;

 private:
  void acceptLoop();
  void serveConnection(int fd);
  void serve(const Request& r, Reply& out);

  Handler handler_;
  std::map<std::string, Inspector> inspectors_;
  int listenFd_ = -1;
  int wake_[2] = {-1, -1};  // a byte here ends the accept loop
  std::atomic<bool> stopping_{false};
  std::thread acceptor_;
  std::mutex workersMutex_;
  struct Worker {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> done;
  };
  std::vector<Worker> workers_;
  int port_ = 0;
  std::string error_;

  mutable std::mutex mutex_;
  mutable std::condition_variable arrived_;
  std::vector<Request> records_;
  std::string recordFile_;
  std::function<void(const std::string&)> logger_;
};

}  // namespace peers
