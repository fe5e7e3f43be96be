/*
 * Runs the closing sequence of a layer: the closeAsked hook first, then save, the focus reset and
 * the removed hook once the close completes.
 */
#include "view/screens/leisure/LeisureLayer.h"

#include "view/ui/layer/BlackBox.h"

namespace app {

LeisureLayer::LeisureLayer(App& app, std::string kind, double bgAlpha, const std::string& gradId,
                           bool closeAtOnce)
    : ModalLayer(app, std::move(kind)), atOnce_(closeAtOnce) {
  insert(std::make_unique<BlackBox>(app, bgAlpha, gradId), "shade");
}

void LeisureLayer::closeBox() {
  // Further calls while closing are ignored, so the hooks and save do not repeat.
  if (isClosing()) return;
  closeAsked();
  eng::Weak<LeisureLayer> self(this);
  close(
      atOnce_ ? 0 : 500,
      [self] {
        if (auto* l = self.get()) {
          l->save();
          l->app_.rt.stage.setFocus(nullptr);
          l->removed();
        }
      },
      true);
}

}  // namespace app
