#pragma once
// The terminal's screens, registered by their ids for the composition root.
namespace eng {
class SceneManager;
}

namespace app {

class App;

// Adds "lobby", "companies", "points", "options" and "point"; each opening
// builds a fresh scene that acts on `app`.
void registerScreens(eng::SceneManager& scenes, App& app);

}  // namespace app
