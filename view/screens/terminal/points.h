#pragma once
// The terminal screen "points": the chosen company's terminals, listed from
// the company reply without a request, and "< Назад" to the companies.
#include <memory>

#include "engine/scene/Scene.h"

namespace app {
class App;
}

namespace app::screens {

class Points : public eng::Scene {
 public:
  explicit Points(App& app) : app_(app) {}
  void create(eng::Group& view, const nlohmann::json& params) override;

 private:
  App& app_;
};

std::unique_ptr<eng::Scene> makePoints(App& app);

}  // namespace app::screens
