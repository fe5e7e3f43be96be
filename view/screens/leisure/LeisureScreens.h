#pragma once
// The leisure features' information pages: "menu", "about", "place" and
// "recommend", the trainer's statistics "preStats", "stats" and "calendar",
// and the rune readings "layout", "action", "rune" and "runes". "donate"
// belongs to another application and stays unregistered.
namespace eng {
class SceneManager;
}

namespace app {

class App;

void registerLeisureScreens(eng::SceneManager& scenes, App& app);

}  // namespace app
