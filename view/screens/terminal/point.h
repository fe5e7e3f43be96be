#pragma once
// The screen "point": the location's name and one scan button that accepts a
// 32-character code and goes on to the tariffs.
#include <memory>
#include <string>

#include "engine/scene/Scene.h"

namespace app {
class App;
}

namespace app::screens {

class Point : public eng::Scene {
 public:
  explicit Point(App& app) : app_(app) {}
  void create(eng::Group& view, const nlohmann::json& params) override;

  void bScan_action();
  // The location's name: the entry userPlaceId of `points` when that is a
  // list or record holding it, else the chosen terminal's name, else nothing.
  static std::string placeName(const App& app);

 private:
  App& app_;
};

std::unique_ptr<eng::Scene> makePoint(App& app);

}  // namespace app::screens
