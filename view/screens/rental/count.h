#pragma once
// "count": a new calculation, nothing but the calculator without an order.
// When the calculator calls back (its "<", or a save in the order layer) a
// still open calculator goes silently and "lobby" opens.
#include "engine/core/Lifetime.h"
#include "engine/scene/Scene.h"

namespace app {
class App;
}

namespace app::rental {

class State;
class LayerOrderMath;

class CountScreen : public eng::Scene {
 public:
  CountScreen(App& app, State& rental) : app_(app), rental_(rental) {}
  void create(eng::Group& view, const nlohmann::json& params) override;
  void destroy() override;

  LayerOrderMath* win() const { return win_.get(); }

 private:
  App& app_;
  State& rental_;
  eng::Weak<LayerOrderMath> win_;
};

}  // namespace app::rental
