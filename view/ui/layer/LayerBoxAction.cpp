#include "view/ui/layer/LayerBoxAction.h"

#include "main/DisplayHelpers.h"
#include "main/Layout.h"
#include "view/ui/UiKit.h"
#include "view/ui/content/Pic.h"
#include "view/ui/layer/LayerBox.h"
#include "view/ui/text/Text.h"

namespace app {
namespace {
// Centres the object's drawn bounds on x.
void centreOn(eng::DisplayObject& o, double x) {
  // Bounds from -20 to 60 centred on 100 give x = 80, so the object is drawn from 60 to 140.
  const eng::Bounds b = o.localBounds();
  o.x = x - (b.xMin + b.xMax) / 2;
}
}  // namespace

LayerBoxAction::LayerBoxAction(App& app, double alpha, const std::string& boxGradId, Accept accept,
                               Value first, Value second)
    : ModalLayer(app, "LayerBoxAction"),
      accept_(std::move(accept)),
      first_(std::move(first)),
      second_(std::move(second)) {
  const Layout l = uikit::layoutOf(app);
  bg_ = &makeBg(app, *this, boxW, boxH, "black", alpha);
  onShadeTap(*bg_, eng::live(this, [](LayerBoxAction& b) { b.remove(); }));
  box_ = &makeRoundBox(app, *this, l.getContentW(), l.getContentH() * 0.8, boxGradId);
  setButton(*box_, eng::live(this, [](LayerBoxAction& b, const Value&) { b.submit(); }), nullptr);

  fadeIn();
}

void LayerBoxAction::remove() { close(500, nullptr); }

void LayerBoxAction::submit() {
  // The values are copied now, as the closure runs after the fade, when the members are no longer
  // there to read.
  close(500, [cb = accept_, a = first_, b = second_] {
    if (cb) cb(a, b);
  });
}

void LayerBoxAction::setText(const std::string& text) {
  if (isClosing()) return;
  if (auto* c = content_.get()) c->removeSelf();
  if (auto* f = footer_.get()) f->removeSelf();
  const double w = box_->width() - 200;
  const double axis = box_->x + box_->width() / 2;

  // Picture and text take no taps: a tap on them is a tap on the box.
  auto group = std::make_unique<eng::Group>();
  auto& star = group->insert(std::make_unique<Pic>(app_, "data/img/star.png", 160), "star");
  auto& header = group->insert(
      std::make_unique<Text>(app_, Value(text), w, "layerContentText", HAlign::Center), "header");
  centreOn(star, 0);
  centreOn(header, 0);
  header.y = star.height() + 20;
  auto& content = insert(std::move(group), "content");
  content.x = axis;
  content.y = box_->y + box_->height() / 2 - content.height() / 2;
  content_ = &content;

  auto& footer = insert(
      std::make_unique<Text>(app_, Value("Нет, спасибо"), w, "layerBottomText", HAlign::Center), "footer");
  const double boxBottom = box_->y + box_->height();
  centreOn(footer, axis);
  footer.y = boxBottom + (boxH - boxBottom) / 2 - footer.height() / 2;
  footer_ = &footer;
}

}  // namespace app
