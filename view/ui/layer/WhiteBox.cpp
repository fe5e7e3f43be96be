#include "view/ui/layer/WhiteBox.h"

#include "main/Layout.h"
#include "view/ui/button/ButtonPic.h"

namespace app {

WhiteBox::WhiteBox(App& app, double alpha, const std::string& gradId, Action onClose, Value param)
    : ColumnLayer(app, "WhiteBox", gradId, alpha), onClose_(std::move(onClose)), param_(std::move(param)) {
  close_ = &makeCloseBar("crossLightboxTransp", 0.6, eng::live(this, [](WhiteBox& l) { l.remove(); }));

  fadeIn();
  listenBack();
}

double WhiteBox::bandHeight() const { return bg().height() - buttomBottomH; }

void WhiteBox::remove() {
  // Its creator reads the box in the callback, so it runs before the box goes.
  close(
      500,
      [cb = onClose_, p = param_] {
        if (cb) cb(p);
      },
      true);
}

}  // namespace app
