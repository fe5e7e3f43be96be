#pragma once
// Starts a peer program, reads its "port N" line and ends it with SIGTERM.
#include <string>
#include <vector>

namespace peertest {

class PeerProcess {
 public:
  PeerProcess(const std::string& program, const std::vector<std::string>& args);
  ~PeerProcess();  // SIGTERM and wait, if still running
  PeerProcess(const PeerProcess&) = delete;
  PeerProcess& operator=(const PeerProcess&) = delete;

  int port() const { return port_; }  // 0 when no "port N" line came
  const std::string& firstLine() const { return firstLine_; }
  // Sends SIGTERM and answers the exit status (-1 when it did not exit normally).
  int terminate();

 private:
  int pid_ = -1;
  int out_ = -1;
  int port_ = 0;
  std::string firstLine_;
};

}  // namespace peertest
