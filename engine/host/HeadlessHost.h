#pragma once
// Runs a run on the virtual clock: the start-up's first step, then the script.
#include <iosfwd>

namespace eng {

class Runtime;

class HeadlessHost {
 public:
  explicit HeadlessHost(Runtime& rt) : rt_(rt) {}
  // 0 when every line held (or `quit` came first), 1 after the first failing
  // line, which is written to err as "FAIL line N: <command>: <why>".
  int run(std::istream& script, std::ostream& err);

 private:
  Runtime& rt_;
};

}  // namespace eng
