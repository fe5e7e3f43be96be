#pragma once
// The company screen "companies": asks the service for the account's
// companies each time it opens and lists them; the logout question, the
// hot-line call and the hidden stolen-device button.
#include <memory>

#include "engine/core/Lifetime.h"
#include "engine/scene/Scene.h"

namespace app {
class App;
class ScrollBox;
class TextBar;
}  // namespace app

namespace app::screens {

class Companies : public eng::Scene {
 public:
  explicit Companies(App& app) : app_(app) {}
  void create(eng::Group& view, const nlohmann::json& params) override;

 private:
  void request();
  void fill();
  void bBack_action();
  App& app_;
  // In the view, which may go before the scene.
  eng::Weak<TextBar> header_;
  eng::Weak<ScrollBox> list_;
};

std::unique_ptr<eng::Scene> makeCompanies(App& app);

}  // namespace app::screens
