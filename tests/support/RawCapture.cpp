/*
 * Accepts a single connection on a loopback port, stores the bytes received and sends a fixed
 * reply. The constructor listens before it starts the thread, so a client may connect as soon as
 * the object exists.
 */
#include "tests/support/RawCapture.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testsup {

RawCapture::RawCapture() : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
  ::listen(fd_, 1);
  socklen_t len = sizeof a;
  ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
  port_ = ntohs(a.sin_port);
  thread_ = std::thread([this] {
    int c = ::accept(fd_, nullptr, nullptr);
    if (c < 0) return;
    char buf[4096];
    // Reads until the blank line that ends the head, or until the peer closes.
    while (raw_.find("\r\n\r\n") == std::string::npos) {
      ssize_t n = ::recv(c, buf, sizeof buf, 0);
      if (n <= 0) break;
      raw_.append(buf, static_cast<size_t>(n));
    }
    // The array's closing zero byte is left out when sending.
    const char reply[] = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
    ::send(c, reply, sizeof reply - 1, 0);
    ::close(c);
  });
}

// On Linux the shutdown wakes a thread still blocked in accept(), so the join ends even if no
// client came.
RawCapture::~RawCapture() {
  ::shutdown(fd_, SHUT_RDWR);
  ::close(fd_);
  if (thread_.joinable()) thread_.join();
}

// Joining first means raw_ is read only after the thread has finished writing it.
const std::string& RawCapture::take() {
  if (thread_.joinable()) thread_.join();
  return raw_;
}

}  // namespace testsup
