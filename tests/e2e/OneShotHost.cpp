/*
 * Listens on a loopback port that the system picks and accepts nothing, so address() leads to a
 * host whose queue soon fills.
 */
#include "tests/e2e/OneShotHost.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace app::e2e {

OneShotHost::OneShotHost() {
  fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = 0;
  // On Linux a backlog of 0 still lets one connection wait.
  if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd_, 0) != 0) return;
  socklen_t len = sizeof a;
  ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
  port_ = ntohs(a.sin_port);
}

OneShotHost::~OneShotHost() {
  if (fd_ >= 0) ::close(fd_);
}

std::string OneShotHost::address() const { return "127.0.0.1:" + std::to_string(port_); }

}  // namespace app::e2e
