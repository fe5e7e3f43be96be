/*
 * Divides the screen height among the section kinds and gives each a button. The tap hands its
 * choice to the editor through the shared State, not through a parameter.
 */
#include "view/screens/rental/sections.h"

#include "run/App.h"
#include "run/Navigation.h"
#include "model/rental/State.h"
#include "view/screens/rental/RentalKit.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/Button2.h"

namespace app::rental {

void SectionsScreen::create(eng::Group& view, const nlohmann::json&) {
  const Layout L = uikit::layoutOf(app_);
  const auto& kinds = rental_.sections().kinds;
  std::vector<eng::DisplayObject*> rows;
  // Guards the division by the number of kinds; with none, only the back bar is laid.
  if (!kinds.empty()) {
    const double H = L.getScreenH();
    // The bar and two tenths of the height are kept free: with H = 1000 and a bar of 100, five
    // kinds share 700 and get 140 each.
    const double h = (H - buttomBottomH - 2 * H / 10) / static_cast<double>(kinds.size());
    for (const auto& [key, kind] : kinds) {
      State* r = &rental_;
      App* a = &app_;
      std::string k = key;
      rows.push_back(&view.insert(std::make_unique<Button2>(app_, Value(kind.name), Value(kind.items.size()),
                                                            L.getContentW(), h, "buttonList",
                                                            [a, r, k](const Value&) {
                                                              // The key has to be in place before the switch,
                                                              // since the screen change carries no argument.
                                                              r->curArrayId = k;
                                                              gotoScreen(*a, "editSection");
                                                            }),
                                  "kind_" + key));
    }
    centreColumn(L, rows, h);
  }
  bottomBar(app_, view, {{"<", 1, "backBtn", goTo(app_, "stock"), "bBack"}});
}

}  // namespace app::rental
