#pragma once
// What the composition root needs of the screens layer beside each feature's
// own register function (view/screens/<feature>/): the singletons of the
// layers above the shell.
#include "run/Startup.h"

namespace app {

// The singletons of the layers above the shell that the start-up makes at
// their place in its order: the blocking overlay, the NFC reader, the banner.
StartupParts startupParts();

}  // namespace app
