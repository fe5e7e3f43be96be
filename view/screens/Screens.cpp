/*
 * Hands the start-up three factory functions to call later, so nothing is constructed at this
 * point.
 */
#include "view/screens/Screens.h"

#include "controller/phone/NFC.h"
#include "view/ui/layer/BlockScreen.h"
#include "view/ui/panel/Informer.h"

namespace app {

StartupParts terminalParts() {
  StartupParts p;
  p.makeBlockScreen = makeBlockScreen;
  p.makeNfc = makeNfc;
  p.makeInf = makeInf;
  return p;
}

}  // namespace app
