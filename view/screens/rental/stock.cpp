/*
 * Stacks three buttons of equal height above a back bar. Two of them lead to their screens, while
 * the third has no action and is disabled.
 */
#include "view/screens/rental/stock.h"

#include "run/App.h"
#include "view/screens/rental/RentalKit.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/Button.h"

namespace app::rental {

void Stock::create(eng::Group& view, const nlohmann::json&) {
  const Layout L = uikit::layoutOf(app_);
  // Two bar heights are kept free, one for the bar and one as spacing: H = 1800 with a bar of 150
  // gives buttons of 500.
  const double h = (L.getScreenH() - 2 * buttomBottomH) / 3;
  std::vector<eng::DisplayObject*> rows;
  rows.push_back(
      &view.insert(std::make_unique<Button>(app_, Value("СЕКЦИИ\n(заводские настройки)"), L.getContentW(), h,
                                            "namazDone", goTo(app_, "sections")),
                   "bSections"));
  rows.push_back(&view.insert(
      std::make_unique<Button>(app_, Value("ЦЕНЫ"), L.getContentW(), h, "namazDone", goTo(app_, "prices")),
      "bPrices"));
  auto& stock =
      view.insert(std::make_unique<Button>(app_, Value("СКЛАД"), L.getContentW(), h, "namazDone"), "bStock");
  stock.disable();
  rows.push_back(&stock);
  centreColumn(L, rows, h);
  bottomBar(app_, view, {{"<", 1, "backBtn", goTo(app_, "lobby"), "bBack"}});
}

}  // namespace app::rental
