#pragma once
// "stock": the rental maintenance menu: the section kinds, the element
// prices and the stock entry, shown disabled.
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

class Stock : public eng::Scene {
 public:
  Stock(App& app, State& rental) : app_(app), rental_(rental) {}
  void create(eng::Group& view, const nlohmann::json& params) override;

 private:
  App& app_;
  State& rental_;
};

}  // namespace app::rental
