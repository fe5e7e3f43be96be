#pragma once
// The terminal's screens, registered by their ids for the composition root.
namespace eng {
class SceneManager;
}

#include "main/Startup.h"

namespace app {

class App;

// Adds "lobby", "companies", "points", "options" and "point"; each opening
// builds a fresh scene that acts on `app`.
void registerScreens(eng::SceneManager& scenes, App& app);

// The singletons of the layers above the shell that the start-up makes at
// their place in its order: the blocking overlay, the NFC reader, the banner.
StartupParts terminalParts();

}  // namespace app
