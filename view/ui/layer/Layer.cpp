#include "view/ui/layer/Layer.h"

#include "main/Layout.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/ButtonPic.h"
#include "view/ui/cont/ScrollBox.h"
#include "view/ui/layer/BlackBox.h"

namespace app {

Layer::Layer(App& app, double alpha, const std::string& gradId, bool inst, const std::string& closeId)
    : Layer(app, "Layer", alpha, gradId, inst, closeId) {}

Layer::Layer(App& app, std::string kind, double alpha, const std::string& gradId, bool inst,
             const std::string& closeId, double drop)
    : ModalLayer(app, std::move(kind)),
      scrollBox(insert(std::make_unique<ScrollBox>(app, uikit::layoutOf(app).getScreenW(),
                                                   uikit::layoutOf(app).getScreenH() - 60 - buttomBottomH - drop),
                       "scrollBox")),
      instant(inst) {
  box_ = &insertAt(0, std::make_unique<BlackBox>(app, alpha, gradId), "box");
  app.rt.stage.setFocus(nullptr);
  scrollBox.x = 0;
  scrollBox.y = uikit::layoutOf(app).getCornersVSpace() + drop;

  close_ = &insert(
      std::make_unique<ButtonPic>(app, closeId.empty() ? "crossLightboxTransp" : closeId, boxW, buttomBottomH,
                                  eng::live(this, [](Layer& l, const Value&) { l.remove(); })),
      "closeBut");

  close_->scale(0.8);
  close_->y = boxH - buttomBottomH;
  listenBack();
}

void Layer::remove() {
  // The closure holds the App and not the layer, which is gone by the time it runs.
  App* a = &app_;
  // Focus is cleared once the layer has gone, so a press on it ends with it.
  close(instant ? 0 : 500, [a] { a->rt.stage.setFocus(nullptr); });
}

void Layer::finalize() { scrollBox.ok(100); }

}  // namespace app
