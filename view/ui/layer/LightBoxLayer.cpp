/*
 * Builds a column layer with a shade of selectable height and lets shade and close bar share one
 * handler that calls remove().
 */
#include "view/ui/layer/LightBoxLayer.h"

#include "main/Layout.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/ButtonPic.h"

namespace app {

// A height that is missing, zero or negative falls back to the screen height; 400 is taken as it
// is.
LightBoxLayer::LightBoxLayer(App& app, std::optional<double> height, double alpha, const std::string& gradId,
                             Action onClose, Value param)
    : ColumnLayer(app, "LightBoxLayer", gradId, alpha,
                  height && *height > 0 ? *height : uikit::layoutOf(app).getScreenH()),
      onClose_(std::move(onClose)),
      param_(std::move(param)) {
  // From here on boxH is the shade's height, no longer the screen's.
  boxH = bg().height();
  auto close = eng::live(this, [](LightBoxLayer& l) { l.remove(); });

  onBgTap(close);
  close_ = &makeCloseBar("crossLightbox", 0.8, close);
  fadeIn();
}

void LightBoxLayer::remove() {
  close(500, [cb = onClose_, p = param_] {
    if (cb) cb(p);
  });
}

}  // namespace app
