#pragma once
// A flag a feature raises when the user deserves a thank-you; lowered, with a
// console line, once the user moves on to another screen.
#include <string>

#include "engine/core/Trace.h"

namespace app {

class Thanks {
 public:
  explicit Thanks(eng::Trace& trace) : trace_(trace) {}

  void wait() { waitForThanks = true; }
  // Lowers the flag with "================ SAY THANKS, <id>" unless the
  // screen is "rune" or "runeList".
  void check(const std::string& screenId);

  bool waitForThanks = false;

 private:
  eng::Trace& trace_;
};

}  // namespace app
