#pragma once
// A whole run with the rental feature's screens beside the terminal's, as
// the program registers them.
#include "tests/e2e/TerminalRun.h"
#include "view/screens/rental/RentalScreens.h"

namespace app::e2e {

struct RentalRun : TerminalRun {
  RentalRun() : TerminalRun(RunSetup{.start = false}) {
    rental::registerRentalScreens(rt->scenes, *app);
    start();
  }
};

}  // namespace app::e2e
