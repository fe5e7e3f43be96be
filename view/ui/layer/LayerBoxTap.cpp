#include "view/ui/layer/LayerBoxTap.h"

#include "main/Layout.h"
#include "view/ui/UiKit.h"
#include "view/ui/layer/LayerBox.h"

namespace app {

LayerBoxTap::LayerBoxTap(App& app, double alpha, const std::string& boxGradId, Action onClose, Value param)
    : ModalLayer(app, "LayerBoxTap"), onClose_(std::move(onClose)), param_(std::move(param)) {
  const Layout l = uikit::layoutOf(app);
  bg_ = &makeBg(app, *this, boxW, boxH, "black", alpha);
  onShadeTap(*bg_, eng::live(this, [](LayerBoxTap& b) { b.remove(); }));

  // The box takes no taps of its own: a tap on it falls through to the shade.
  box_ = &makeRoundBox(app, *this, l.getContentW(), l.getContentH(), boxGradId);
}

void LayerBoxTap::remove() {
  close(500, [cb = onClose_, p = param_] {
    if (cb) cb(p);
  });
}

}  // namespace app
