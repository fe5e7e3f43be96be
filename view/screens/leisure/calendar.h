#pragma once
// The trainer statistics' calendar "calendar": the date picker over the
// whole screen; a tapped day opens "stats" of that day (targ "calendar"),
// the cross leads back to "preStats".
#include <memory>

#include "engine/scene/Scene.h"

namespace app {
class App;
}

namespace app::screens {

class StatsCalendar : public eng::Scene {
 public:
  explicit StatsCalendar(App& app) : app_(app) {}
  void create(eng::Group& view, const nlohmann::json& params) override;

 private:
  App& app_;
};

std::unique_ptr<eng::Scene> makeStatsCalendar(App& app);

}  // namespace app::screens
