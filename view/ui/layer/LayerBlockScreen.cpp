/*
 * Fades in a white column layer that the back key can close.
 */
#include "view/ui/layer/LayerBlockScreen.h"

namespace app {

LayerBlockScreen::LayerBlockScreen(App& app) : ColumnLayer(app, "LayerBlockScreen", "white", 1) {
  fadeIn();
  listenBack();
}

void LayerBlockScreen::remove() { close(500, nullptr); }

}  // namespace app
