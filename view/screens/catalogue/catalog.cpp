/*
 * Makes the scene "catalog": a CatalogueScreen in its Catalog dressing.
 */
#include "view/screens/catalogue/CatalogueScreen.h"

namespace app::screens {

std::unique_ptr<eng::Scene> makeCatalog(App& app) {
  return std::make_unique<CatalogueScreen>(app, CatalogueScreen::Dressing::Catalog);
}

}  // namespace app::screens
