#pragma once
// The trainer statistics' entry "preStats": today's statistics ("stats"
// with targ "menu"), the calendar of earlier days ("calendar"), and back to
// "lobby".
#include <memory>

#include "engine/scene/Scene.h"

namespace app {
class App;
}

namespace app::screens {

class PreStats : public eng::Scene {
 public:
  explicit PreStats(App& app) : app_(app) {}
  void create(eng::Group& view, const nlohmann::json& params) override;

 private:
  App& app_;
};

std::unique_ptr<eng::Scene> makePreStats(App& app);

}  // namespace app::screens
