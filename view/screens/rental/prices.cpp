/*
 * Builds a scrolling list with one button per LESA element and refreshes a single button after its
 * price is edited. A tap hands the element itself to the edit layer; the layer's callback saves
 * the store and then has the screen rewrite that row from the element. Rows are named "rec" plus
 * their position counted from 1 and looked up again by element id, so the lookup relies on the two
 * being equal.
 */
#include "view/screens/rental/prices.h"

#include "run/App.h"
#include "model/rental/State.h"
#include "view/screens/rental/LayerTextEdit.h"
#include "view/screens/rental/RentalKit.h"
#include "engine/core/Lifetime.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/Button2.h"
#include "view/ui/cont/ScrollBox.h"

namespace app::rental {

void Prices::create(eng::Group& view, const nlohmann::json&) {
  const Layout L = uikit::layoutOf(app_);
  auto& list =
      view.insert(std::make_unique<ScrollBox>(app_, L.getScreenW(), L.getScreenH() - buttomBottomH), "list");
  list_ = &list;
  const auto& lesa = rental_.LESA();
  for (size_t i = 0; i < lesa.size(); ++i) {
    const long long pos = static_cast<long long>(i + 1);
    auto open = eng::live(this, [pos](Prices& s, const Value&) {
      auto& lesa = s.rental_.LESA();
      // The list is read afresh at the tap and may be shorter than when the rows were built, so a
      // position past its end is ignored. Position 3 reads index 2.
      if (pos > static_cast<long long>(lesa.size())) return;
      s.rental_.curArrayId = pos;
      App& app = s.app_;
      State& rental = s.rental_;
      auto relabel = eng::live(&s, [](Prices& p, RentalElement& e) { p.relabel(e.id); });
      openLayer<LayerTextEdit>(app, rental, lesa[static_cast<size_t>(pos - 1)], 1.0, "white",
                               [&rental, relabel](RentalElement& e) {
                                 rental.saveLesa();
                                 relabel(e);
                               });
    });
    list.add(std::make_unique<Button2>(app_, Value(lesa[i].name), lesa[i].price, L.getContentW(), 160,
                                       "buttonListSmall", open),
             "rec" + std::to_string(pos), true, i == 0 ? 20 : 5);
  }
  list.ok();
  bottomBar(app_, view, {{"<", 1, "backBtn", goTo(app_, "stock"), "bBack"}});
}

void Prices::relabel(long long id) {
  auto* list = list_.get();
  const auto* e = elementOf(rental_.LESA(), id);
  // Nothing to refresh when the list is gone or the id names no element.
  if (!list || !e) return;
  if (auto* row = dynamic_cast<Button2*>(list->getById("rec" + std::to_string(id)))) {
    row->label(Value(e->name));
    row->count(e->price);
  }
}

}  // namespace app::rental
