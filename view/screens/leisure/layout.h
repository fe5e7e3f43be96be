#pragma once
// The rune layout "layout": the chosen layout (curRuneLayout) with its
// description over its picture, and the throw button to "action". The
// parameter {"layout": n} chooses layout n of the layouts file first.
#include <memory>

#include "engine/scene/Scene.h"

namespace app {
class App;
}

namespace app::screens {

class RuneLayout : public eng::Scene {
 public:
  explicit RuneLayout(App& app) : app_(app) {}
  void create(eng::Group& view, const nlohmann::json& params) override;

 private:
  App& app_;
};

std::unique_ptr<eng::Scene> makeRuneLayout(App& app);

}  // namespace app::screens
