#include "view/ui/layer/BusyLayer.h"

#include "engine/host/Runtime.h"
#include "run/App.h"

namespace app {

BusyLayer::BusyLayer(App& app, double alpha, const std::string& gradId) : ModalLayer(app, "Busy") {
  bg_ = &makeBg(app, *this, boxW, boxH, gradId, alpha);
  auto pic = eng::Picture::fromFile(app.rt.fs.path("data/img/icons/loader2.png", eng::Dir::Resource));
  if (!pic) {
    app.console("@ Busy: cannot load data/img/icons/loader2.png");
    pic = std::make_unique<eng::Picture>(nullptr);
  }
  img_ = &insert(std::move(pic), "img");
  img_->anchorX = img_->anchorY = 0.5;
  img_->x = boxW / 2;
  img_->y = boxH / 2;
  // 365, not 360: each round starts again from 0, so it jumps back 5 degrees a second.
  eng::TweenSpec spec;
  spec.set(eng::Prop::Rotation, 365);
  spec.time = 1000;
  spec.iterations = -1;
  turn_ = app.rt.tweens.to(*img_, std::move(spec));
}

void BusyLayer::remove() {
  turn_.cancel();
  close(0, nullptr);
}

void BusyKeeper::setBusy(bool on) {
  app_.console(std::string("@ setBusy: ") + (on ? "true" : "false"));
  // The old layer goes first, so a later false always leaves none.
  if (auto* old = kept_.get()) old->remove();
  kept_.reset();
  if (on) kept_ = &openLayer<BusyLayer>(app_);
}

BusyKeeper& makeBusy(App& app) {
  if (auto* k = dynamic_cast<BusyKeeper*>(app.busy)) return *k;
  auto keeper = std::make_unique<BusyKeeper>(app);
  auto& k = *keeper;
  app.adopt(std::unique_ptr<Busy>(std::move(keeper)));
  return k;
}

}  // namespace app
