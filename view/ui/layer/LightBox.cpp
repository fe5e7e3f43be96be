/*
 * Ties the shade and the close bar of a column layer to one handler that calls remove(), then
 * fades the box in. The callback and its parameter are copied into the closing step, because the
 * box's own members are gone when they are used.
 */
#include "view/ui/layer/LightBox.h"

#include "main/Layout.h"
#include "view/ui/button/ButtonPic.h"

namespace app {

LightBox::LightBox(App& app, double alpha, const std::string& gradId, Action onClose, Value param)
    : LightBox(app, "LightBox", alpha, gradId, std::move(onClose), std::move(param)) {}

LightBox::LightBox(App& app, std::string k, double alpha, const std::string& gradId, Action onClose,
                   Value param)
    : ColumnLayer(app, std::move(k), gradId, alpha), onClose_(std::move(onClose)), param_(std::move(param)) {
  auto close = eng::live(this, [](LightBox& l) { l.remove(); });

  onBgTap(close);
  close_ = &makeCloseBar("crossLightboxTransp", 0.8, close);
  fadeIn();
}

// The shade's height less the close bar's: a shade of 960 and a bar of 100 would give 860.
double LightBox::bandHeight() const { return bg().height() - buttomBottomH; }

void LightBox::remove() {
  close(500, [cb = onClose_, p = param_] {
    if (cb) cb(p);
  });
}

}  // namespace app
