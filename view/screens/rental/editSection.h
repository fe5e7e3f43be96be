#pragma once
// "editSection" and "editOrder" (one editor under two ids): the entries of
// the kind the sections screen chose, added, edited and deleted through the
// element picker; every change saves "sections.json".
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

// "editSection" and "editOrder": the entries of sections[curArrayId]. Each
// row stands for its own entry (its place in `items`), whatever its id.
class EditSection : public eng::Scene {
 public:
  EditSection(App& app, State& rental) : app_(app), rental_(rental) {}
  void create(eng::Group& view, const nlohmann::json& params) override;

  void addEntry(const ItemEntry& e);
  void editEntry(const std::string& rowId, const ItemEntry& e);
  void deleteEntry(const std::string& rowId);

 private:
  SectionKind* kind() const;
  std::string rowText(const ItemEntry& e, const std::string& rowId) const;
  void addRow(const ItemEntry& e);
  App& app_;
  State& rental_;
  std::string key_;
  eng::Weak<ScrollBox> list_;
  std::vector<std::string> rowIds_;  // parallel to the kind's items
  int counter_ = 2;
};

}  // namespace app::rental
