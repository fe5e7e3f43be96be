#pragma once
// Shared plumbing of the peers' programs: option reading and waiting for the
// end signal.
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

}  // namespace peers
