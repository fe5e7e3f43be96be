#pragma once
// An online-test host that lets exactly one connection through: a listening
// socket that never accepts and whose queue holds one connection, so the
// first connect succeeds and every later one hangs until the caller's limit.
// It stands for a network lost between two online tests.
#include <string>

namespace app::e2e {

class OneShotHost {
 public:
  OneShotHost();
  ~OneShotHost();
  OneShotHost(const OneShotHost&) = delete;
  OneShotHost& operator=(const OneShotHost&) = delete;
  std::string address() const;  // "127.0.0.1:PORT"

 private:
  int fd_ = -1;
  int port_ = 0;
};

}  // namespace app::e2e
