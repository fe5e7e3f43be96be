#pragma once
// "sections": the section kinds with the number of their entries; a tap
// opens the kind's editor.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/scene/Scene.h"
#include "model/rental/Records.h"

namespace app {
class App;
}  // namespace app

namespace app::rental {

class State;

class SectionsScreen : public eng::Scene {
 public:
  SectionsScreen(App& app, State& rental) : app_(app), rental_(rental) {}
  void create(eng::Group& view, const nlohmann::json& params) override;

 private:
  App& app_;
  State& rental_;
};

}  // namespace app::rental
