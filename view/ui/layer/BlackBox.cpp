/*
 * Covers the screen with a gradient shade, dropping any input focus first, and can chain a tap
 * action behind the shade's own swallowing handler.
 */
#include "view/ui/layer/BlackBox.h"

#include "engine/host/Runtime.h"
#include "run/App.h"
#include "view/ui/UiKit.h"
#include "view/ui/layer/ModalLayer.h"

namespace app {

BlackBox::BlackBox(App& app, double alpha, const std::string& gradId, Action onTap, Value param) {
  app.rt.stage.setFocus(nullptr);
  const Layout l = uikit::layoutOf(app);
  boxW = l.getScreenW();
  boxH = l.getScreenH();
  bg_ = &makeBg(app, *this, boxW, boxH, gradId, alpha);
  if (onTap) {
    // Kept before onTap is overwritten, so the new handler can still run the one makeBg set.
    auto swallow = bg_->onTap;
    bg_->onTap = [swallow, onTap = std::move(onTap), param = std::move(param)](const eng::TapEvent& e) {
      // Copies: the handler may remove the shade with its owner.
      auto fn = onTap;
      auto p = param;
      swallow(e);
      fn(p);
      return true;
    };
  }
}

}  // namespace app
