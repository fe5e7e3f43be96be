#pragma once
// The rune throw "action": rising sparks, the pulsing bag that throws the
// runes of curRuneLayout, an optional question, and the help text. The
// throw is logged ("Бросок руны") and counted, and opens "rune" for a
// single rune or "runes" for a spread.
#include <memory>
#include <string>

#include "engine/scene/Scene.h"

namespace app {
class App;
class Sparks;
}  // namespace app

namespace app::screens {

class RuneAction : public eng::Scene {
 public:
  explicit RuneAction(App& app) : app_(app) {}
  void create(eng::Group& view, const nlohmann::json& params) override;
  void hide(eng::ScenePhase phase) override;

  // Draws, logs, counts and opens the reading; once per screen.
  void throwRunes();
  std::string question;

 private:
  App& app_;
  eng::Weak<Sparks> sparks_;  // in the view, which may go before the scene
  bool thrown_ = false;
};

std::unique_ptr<eng::Scene> makeRuneAction(App& app);

}  // namespace app::screens
