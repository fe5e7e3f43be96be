#pragma once
// The recommendations page "recommend": the labels "recipeHeader1", "recipe1",
// "recipe1.2", "recipeHeader2" and "recipe2" under the header
// "Рекомендации", "←" back to "menu" and "Отблагодарить" to "donate" (a
// screen of another application: without it the change only says so).
#include <memory>

#include "engine/scene/Scene.h"

namespace app {
class App;
}

namespace app::screens {

class Recommend : public eng::Scene {
 public:
  explicit Recommend(App& app) : app_(app) {}
  void create(eng::Group& view, const nlohmann::json& params) override;

 private:
  App& app_;
};

std::unique_ptr<eng::Scene> makeRecommend(App& app);

}  // namespace app::screens
