#include "view/screens/leisure/LeisureLayer.h"

#include "view/ui/layer/BlackBox.h"

namespace app {

LeisureLayer::LeisureLayer(App& app, std::string kind, double bgAlpha, const std::string& gradId,
                           bool closeAtOnce)
    : ModalLayer(app, std::move(kind)), atOnce_(closeAtOnce) {
  insert(std::make_unique<BlackBox>(app, bgAlpha, gradId), "shade");
}

void LeisureLayer::closeBox() {
  if (isClosing()) return;
  closeAsked();
  // Called first: it runs from the layer's own fade, before the layer goes.
  close(
      atOnce_ ? 0 : 500,
      [this] {
        save();
        app_.rt.stage.setFocus(nullptr);
        removed();
      },
      true);
}

}  // namespace app
