/*
 * Collects a program's name/value arguments, checks port texts, and turns SIGINT and SIGTERM into
 * an event the main thread waits for.
 */
#include "tools/peer-common/PeerMain.h"

#include <pthread.h>
#include <signal.h>

#include <algorithm>

namespace peers {

Options parseOptions(int argc, char** argv, const std::vector<std::string>& known) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string name = argv[i];
    if (std::find(known.begin(), known.end(), name) == known.end()) {
      o.error = "unknown option " + name;
      return o;
    }
    if (i + 1 >= argc) {
      o.error = name + " needs a value";
      return o;
    }
    o.values[name] = argv[++i];
  }
  return o;
}

std::optional<int> parsePort(const std::string& s) {
  if (s.empty() || s.size() > 5 || !std::all_of(s.begin(), s.end(), [](unsigned char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  // At most five digits get here, so stoi cannot overflow: "70000" converts and then fails the
  // range check, while "00080" gives 80.
  int p = std::stoi(s);
  if (p > 65535) return std::nullopt;
  return p;
}

namespace {
sigset_t endSignals() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGTERM);
  return set;
}
}  // namespace

void blockEndSignals() {
  sigset_t set = endSignals();
  // Threads inherit this mask, so no later thread takes the signal's default action, which would
  // end the process before an orderly stop.
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

void waitForEndSignal() {
  sigset_t set = endSignals();
  int sig = 0;
  // A signal that arrived after blocking stays pending and ends this wait at once.
  sigwait(&set, &sig);
}

}  // namespace peers
