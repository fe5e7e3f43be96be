/*
 * Lowers a raised thank-you flag at the first check for a screen outside the rune pair.
 */
#include "controller/info/Thanks.h"

namespace app {

void Thanks::check(const std::string& screenId) {
  if (!waitForThanks || screenId == "rune" || screenId == "runeList") return;
  trace_.console("================ SAY THANKS, " + screenId);
  waitForThanks = false;
}

}  // namespace app
