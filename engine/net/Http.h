#pragma once
// Asynchronous HTTP on the libcurl multi interface, driven by the event loop.
//
// Nothing runs on another thread: transfers advance only inside poll(), and
// every reply and progress event is delivered from there, on the event
// thread. A reply is dropped, never delivered, once its owner's life token
// has expired or its Handle was cancelled. Headless hosts ask inFlight() and
// call poll(waitMs) so that a request holds the virtual clock until its reply.
//
// The device-wide network switch (harness `net off`) makes requests, downloads
// and probes fail as an outage would: with the error flag set.
//
// Cookies a server sets are kept in memory for the life of the Http (the run)
// and sent back with later requests to it, as a device's HTTP stack does.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Result.h"
#include "engine/core/Trace.h"

namespace eng {

struct HttpRequest {
  std::string method = "GET";
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;  // sent in this order; an empty value is sent empty
  std::string body;
};

struct HttpReply {
  bool isError = false;   // transport failure (or, for a download, nothing saved)
  int status = 0;         // HTTP status; 0 when no reply came
  std::string body;       // the response text (empty for downloads)
  std::string errorText;  // the platform's error text when isError
};

class Http {
 public:
  using ReplyFn = std::function<void(const HttpReply&)>;
  using ProgressFn = std::function<void(int64_t received, int64_t total)>;  // total -1 when unknown

  static constexpr int kDefaultTimeoutMs = 30000;
  static constexpr int kDefaultProbeTimeoutMs = 3000;

  explicit Http(Trace& trace);
  ~Http();
  Http(const Http&) = delete;
  Http& operator=(const Http&) = delete;

  // Starts a request. `owner` (a Tracked's lifeToken) is optional: when given,
  // the reply is dropped once it has expired. The Handle cancels the transfer.
  Handle request(HttpRequest req, ReplyFn done, std::weak_ptr<void> owner = {});
  // Downloads into `target`: written under a temporary name beside it and
  // renamed over it only when complete with a 2xx status; otherwise the
  // temporary file is removed and an earlier file at `target` is kept.
  Handle download(const std::string& url, std::filesystem::path target, ProgressFn progress, ReplyFn done,
                  std::weak_ptr<void> owner = {});

  // True while a transfer runs or a reply waits for delivery.
  bool inFlight() const;
  // Advances transfers and delivers finished ones; waits up to waitMs real ms
  // for at least one completion when nothing is ready yet.
  void poll(int waitMs = 0);

  void setNetworkOn(bool on);  // off fails every transfer in flight at once
  bool networkOn() const;
  void setTimeoutMs(int ms);   // overall limit of each request (and stall limit of downloads)
  int timeoutMs() const;

  // The online test: a TCP connect to host:port, closed again at once, no data
  // sent, given up after timeoutMs. Blocks the caller by design (bounded);
  // never throws. Fails at once while the network is off.
  Result<void> probe(const std::string& host, int port, int timeoutMs = kDefaultProbeTimeoutMs) const;

  struct Core;  // shared with Handles, so a Handle may outlive the Http

 private:
  std::shared_ptr<Core> core_;
};

// The TCP connect itself, without the network switch.
Result<void> tcpProbe(const std::string& host, int port, int timeoutMs);

// Splits "host", "host:port" or "[v6]:port"; the port is defaultPort when absent.
std::pair<std::string, int> splitHostPort(const std::string& hostPort, int defaultPort);

// The url as the trace may show it: any user:password@ part removed.
std::string traceableUrl(const std::string& url);

}  // namespace eng
