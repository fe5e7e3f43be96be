/*
 * Makes the scene "pizza": the same CatalogueScreen in its Pizza dressing.
 */
#include "view/screens/catalogue/CatalogueScreen.h"

namespace app::screens {

std::unique_ptr<eng::Scene> makePizza(App& app) {
  return std::make_unique<CatalogueScreen>(app, CatalogueScreen::Dressing::Pizza);
}

}  // namespace app::screens
