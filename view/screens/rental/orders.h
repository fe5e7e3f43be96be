#pragma once
// "orders": the saved rental orders, newest first, one row per order in the
// colour of its status with its status line; a tap opens the order in the
// calculator. Entries of "rentals.json" that are not rental orders (the
// estimates) stay in the file and are not listed.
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
class LayerOrderMath;

class Orders : public eng::Scene {
 public:
  Orders(App& app, State& rental) : app_(app), rental_(rental) {}
  void create(eng::Group& view, const nlohmann::json& params) override;
  void destroy() override;

  // Puts the order in its place in the list (or removes it with "del"),
  // writes the store, lays the rows down again and keeps the scroll position.
  void updateList(const std::shared_ptr<RentalOrder>& order, const std::string& action = "edit");
  const std::vector<std::shared_ptr<RentalOrder>>& list() const { return orders_; }

  // The row's texts: left and right.
  static std::string leftText(const RentalOrder& o, const DateTriple& today);
  static std::string rightText(const RentalOrder& o);

 private:
  void layRows();
  void open(const std::shared_ptr<RentalOrder>& order);
  void rewrite(const std::shared_ptr<RentalOrder>& order);

  App& app_;
  State& rental_;
  std::vector<std::shared_ptr<RentalOrder>> orders_;  // oldest first, as the file holds them
  eng::Weak<ScrollBox> scroll_;
  eng::Weak<LayerOrderMath> calc_;
};

}  // namespace app::rental
