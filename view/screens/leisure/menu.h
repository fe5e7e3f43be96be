#pragma once
// The information menu "menu": "о проекте" (to "about"), "рекомендации" (to
// "recommend") and "статистика ..." (to "preStats") dropping in from above,
// and "←" back to "lobby".
#include <memory>
#include <vector>

#include "engine/anim/Tweens.h"
#include "engine/scene/Scene.h"

namespace app {
class App;
}

namespace app::screens {

class InfoMenu : public eng::Scene {
 public:
  explicit InfoMenu(App& app) : app_(app) {}
  void create(eng::Group& view, const nlohmann::json& params) override;

 private:
  App& app_;
  std::vector<eng::TweenHandle> drops_;
};

std::unique_ptr<eng::Scene> makeInfoMenu(App& app);

}  // namespace app::screens
