/*
 * Hands the start-up code three makers to call later; nothing is built here, and the NFC one fills
 * app.nfc.
 */
#include "view/screens/StartupParts.h"

#include "controller/phone/NFC.h"
#include "run/App.h"
#include "view/ui/layer/BlockScreen.h"
#include "view/ui/panel/Informer.h"

namespace app {

StartupParts startupParts() {
  StartupParts p;
  p.makeBlockScreen = makeBlockScreen;
  p.makeNfc = [](App& app) { app.nfc = makeNfc(app); };
  p.makeInf = makeInf;
  return p;
}

}  // namespace app
