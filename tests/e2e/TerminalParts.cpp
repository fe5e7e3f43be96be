/*
 * Gives start-up the real block screen, NFC reader and banner, each wrapped in a lambda that runs
 * when start-up calls it.
 */
#include "tests/e2e/TerminalParts.h"

#include "controller/phone/NFC.h"
#include "view/ui/layer/BlockScreen.h"
#include "view/ui/panel/Informer.h"

namespace app::e2e {

StartupParts terminalParts() {
  StartupParts p;
  p.makeBlockScreen = [](App& app) { makeBlockScreen(app); };
  p.makeNfc = [](App& app) { makeNfc(app); };
  p.makeInf = [](App& app) { makeInf(app); };
  return p;
}

}  // namespace app::e2e
