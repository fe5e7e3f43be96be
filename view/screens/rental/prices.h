#pragma once
// "prices": the elements of LESA with their day prices; a tap edits one in
// `LayerTextEdit`, and every edit saves "lesa.json".
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/scene/Scene.h"
#include "model/rental/Records.h"

namespace app {
class App;
class ScrollBox;
}  // namespace app

namespace app::rental {

class State;

class Prices : public eng::Scene {
 public:
  Prices(App& app, State& rental) : app_(app), rental_(rental) {}
  void create(eng::Group& view, const nlohmann::json& params) override;
  // The row of element id shows its element again.
  void relabel(long long id);

 private:
  App& app_;
  State& rental_;
  eng::Weak<ScrollBox> list_;
};

}  // namespace app::rental
