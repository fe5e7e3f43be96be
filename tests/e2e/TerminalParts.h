#pragma once
// The components the composition root hands to the start-up for a run of the
// terminal: the blocking overlay, the NFC reader and the notice banner (each
// keeps itself in app.keep).
#include "main/Startup.h"

namespace app::e2e {

StartupParts terminalParts();

}  // namespace app::e2e
