#include "view/ui/layer/LayerBasic.h"

#include "main/Layout.h"
#include "view/ui/UiKit.h"

namespace app {

LayerBasic::LayerBasic(App& app, double alpha, const std::string& gradId, OnClose onClose)
    : LayerBasic(app, "LayerBasic", alpha, gradId, std::move(onClose)) {}

LayerBasic::LayerBasic(App& app, std::string k, double alpha, const std::string& gradId, OnClose onClose)
    : ModalLayer(app, std::move(k)), onClose_(std::move(onClose)) {
  build(alpha, gradId);
}

void LayerBasic::build(double alpha, const std::string& gradId) {
  bg_ = &makeBg(app_, *this, _W, _H, gradId, alpha);
  subBg_ = &insert(std::make_unique<eng::Rect>(1, 1), "subBg");
  subBg_->alpha = 0.01;
  uikit::makeFoo(*subBg_);
  cont_ = &insert(std::make_unique<eng::Group>(), "cont");
  fadeIn();
}

double LayerBasic::barHeight() const { return buttomBottomH; }

void LayerBasic::addObject(std::unique_ptr<eng::DisplayObject> obj, double gap, const std::string& name) {
  if (!obj) return;
  auto& ref = cont_->insert(std::move(obj), name.empty() ? uniqueChildName(*cont_) : name);
  entries_.push_back({&ref, gap});
  layout();
}

void LayerBasic::layout() {
  std::erase_if(entries_, [](const Entry& e) { return !e.obj; });
  double total = 0;
  for (auto& e : entries_) total += e.gap + e.obj->height();
  const double axis = _W / 2;
  const double top = (bg_->height() - barHeight()) / 2 - total / 2;
  double y = top;
  double widest = 0;
  for (auto& e : entries_) {
    eng::DisplayObject& o = *e.obj;
    y += e.gap;
    const eng::Bounds b = o.localBounds();
    const double w = o.width(), h = o.height();
    if (o.usesAnchor()) {
      o.x = axis - w / 2 + o.anchorX * w;
      o.y = y + o.anchorY * h;
    } else {
      o.x = axis - (b.xMin + b.xMax) / 2;
      o.y = y - b.yMin;
    }
    widest = std::max(widest, w);
    y += h;
  }
  // The blocker lies under the column, so taps between its objects stop there.
  subBg_->x = axis - widest / 2;
  subBg_->y = top;
  subBg_->setWidth(std::max(1.0, widest));
  subBg_->setHeight(std::max(1.0, total));
}

void LayerBasic::remove(const std::string& status) {
  if (isClosing()) return;
  if (status == "cancel") dataObj = Value::object();
  // Runs from the end of the fade, when the layer is out of the tree but its
  // memory lasts to the end of the step; the record is the final one.
  close(500, [this, status] {
    auto cb = onClose_;
    Value data = std::move(dataObj);
    if (cb) cb(status, data);
  });
}

}  // namespace app
