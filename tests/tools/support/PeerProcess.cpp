/*
 * Forks a program with its standard output on a pipe, takes the port from its first line, and
 * later ends and reaps it.
 */
#include "tests/tools/support/PeerProcess.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

namespace peertest {

PeerProcess::PeerProcess(const std::string& program, const std::vector<std::string>& args) {
  int fds[2];
  if (pipe(fds) != 0) return;
  pid_ = fork();
  if (pid_ == 0) {
    dup2(fds[1], 1);
    close(fds[0]);
    close(fds[1]);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  // Without this the parent would hold a write end itself and never see end of file when the child
  // exits early.
  close(fds[1]);
  out_ = fds[0];
  if (pid_ < 0) return;
  // The first line, read byte by byte so nothing after it is taken.
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < until) {
    pollfd p{out_, POLLIN, 0};
    if (poll(&p, 1, 100) <= 0) continue;
    char c;
    if (read(out_, &c, 1) != 1) break;
    if (c == '\n') break;
    firstLine_ += c;
  }
  if (firstLine_.rfind("port ", 0) == 0) port_ = std::atoi(firstLine_.c_str() + 5);
}

int PeerProcess::terminate() {
  if (pid_ <= 0) return -1;
  // A child that has already exited is still unreaped, so its own exit status is collected.
  kill(pid_, SIGTERM);
  int status = 0;
  waitpid(pid_, &status, 0);
  // Makes a second call, such as the destructor's, return early instead of signalling a reused
  // process id.
  pid_ = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

PeerProcess::~PeerProcess() {
  terminate();
  if (out_ >= 0) close(out_);
}

}  // namespace peertest
