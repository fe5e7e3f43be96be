#include "view/ui/layer/LayerBox.h"

#include "main/DisplayHelpers.h"
#include "main/Layout.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/Button.h"

namespace app {

eng::Rect& makeRoundBox(App& app, ModalLayer& layer, double w, double h, const std::string& gradId) {
  auto& box = layer.insert(makeRect(w, h, 36), "box");
  box.fill = uikit::gradientPaint(app, gradId);
  box.x = (layer.boxW - w) / 2;
  box.y = (layer.boxH - h) / 2;
  return box;
}

LayerBox::LayerBox(App& app, double alpha, const std::string& boxGradId, Action onClose, Value param)
    : ModalLayer(app, "LayerBox"), onClose_(std::move(onClose)), param_(std::move(param)) {
  const Layout l = uikit::layoutOf(app);
  auto close = eng::live(this, [](LayerBox& b) { b.remove(); });

  bg_ = &makeBg(app, *this, boxW, boxH, "black", alpha);
  onShadeTap(*bg_, close);
  box_ = &makeRoundBox(app, *this, l.getContentW(), l.getContentH(), boxGradId);
  // Only the shade and the button close it.
  uikit::makeFoo(*box_);
  ok_ = &insert(std::make_unique<Button>(app, Value("OK"), l.getContentW() - 140, 100, "proceedButton",
                                         [close](const Value&) { close(); }),
                "ok");
  ok_->x = l.getContentX() + 70;
  ok_->y = box_->y + box_->height() - 70 - ok_->buttonHeight();
  listenBack();
}

double LayerBox::contentW() const { return box_->width() - 140; }
// In a box 1000 high with a button of 100 this gives 760: content starting at 70 ends at 830, just
// where the button begins.
double LayerBox::contentH() const { return box_->height() - 140 - ok_->buttonHeight(); }

void LayerBox::remove() {
  // Action and parameter are copied into the closure because the members do not outlive the layer.
  close(500, [cb = onClose_, p = param_] {
    if (cb) cb(p);
  });
}

}  // namespace app
