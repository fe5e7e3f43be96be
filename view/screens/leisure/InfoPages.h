#pragma once
// The leisure features' information pages: "menu" and "recommend" (the
// pages "about" and "place" come with the phone panel and the pictures they
// show). "donate" belongs to another application and stays unregistered.
namespace eng {
class SceneManager;
}

namespace app {

class App;

void registerInfoPages(eng::SceneManager& scenes, App& app);

}  // namespace app
