#pragma once
// Shared plumbing of the peers' programs: option reading and waiting for the
// end signal.
#include <cstdio>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace peers {

struct Options {
  std::map<std::string, std::string> values;  // "--port" -> "0"
  std::string error;                          // set when the command line is unusable
};

// Reads "--name value" pairs; only the names in `known` are accepted.
Options parseOptions(int argc, char** argv, const std::vector<std::string>& known);
// A port number from 0 to 65535.
std::optional<int> parsePort(const std::string& s);
// Blocks SIGINT and SIGTERM in this thread and the threads it starts later;
// call it before starting a server.
void blockEndSignals();
// Waits for SIGINT or SIGTERM.
void waitForEndSignal();

// The common life of a peer program: appends each request to the "--record"
// file when one is given, logs one line per request on standard output, starts
// on the port, prints "port N" first, and serves until SIGINT or SIGTERM.
// Returns the program's exit code.
template <class Peer>
int serve(const char* program, Peer& peer, const Options& opts, int port) {
  blockEndSignals();
  auto fail = [&] {
    std::cerr << program << ": " << peer.error() << "\n";
    return 1;
  };
  if (auto record = opts.values.find("--record");
      record != opts.values.end() && !peer.setRecordFile(record->second))
    return fail();
  peer.setLogger([](const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  });
  if (!peer.start(port)) return fail();
  std::printf("port %d\n", peer.port());
  std::fflush(stdout);
  waitForEndSignal();
  peer.stop();
  return 0;
}

}  // namespace peers
