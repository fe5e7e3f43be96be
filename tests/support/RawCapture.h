#pragma once
// A one-shot server on 127.0.0.1 that keeps the request bytes exactly as
// sent: the HTTP library of HttpPeer drops headers with an empty value, so
// this one looks at the bytes themselves. It answers "200 ok" and closes.
#include <string>
#include <thread>

namespace testsup {

class RawCapture {
 public:
  RawCapture();
  ~RawCapture();
  RawCapture(const RawCapture&) = delete;
  RawCapture& operator=(const RawCapture&) = delete;

  int port() const { return port_; }
  // The request's head, once its connection is over (waits for it).
  const std::string& take();

 private:
  int fd_ = -1, port_ = 0;
  std::string raw_;
  std::thread thread_;
};

}  // namespace testsup
