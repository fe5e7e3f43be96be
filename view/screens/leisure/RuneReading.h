#pragma once
// The rune readings "rune" (the single rune of the last throw, CUR_STONE)
// and "runes" (every card of the last spread, STONES, each under the
// meaning of its place): a Rune block per card in one scrolling list, and
// the share button `share_btn` that opens the share panel.
#include <memory>

#include "engine/scene/Scene.h"

namespace app {
class App;
class BottomPanel;
}  // namespace app

namespace app::screens {

class RuneReading : public eng::Scene {
 public:
  // spread: "runes" (all of STONES) rather than "rune".
  RuneReading(App& app, bool spread) : app_(app), spread_(spread) {}
  void create(eng::Group& view, const nlohmann::json& params) override;

 private:
  App& app_;
  bool spread_;
  eng::Weak<BottomPanel> share_;  // in the view, which may go before the scene
};

std::unique_ptr<eng::Scene> makeRuneReading(App& app);
std::unique_ptr<eng::Scene> makeRunesReading(App& app);

}  // namespace app::screens
