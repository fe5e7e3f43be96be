/*
 * Stacks objects in a centred column over a background and keeps a nearly clear blocker exactly as
 * large as the column. Adding an object or calling toTop() runs layout(), which recomputes every
 * position from the current sizes. An object that changes size later stays where it is until the
 * next layout().
 */
#include "view/ui/layer/ColumnLayer.h"

#include <algorithm>

#include "main/Layout.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/ButtonPic.h"

namespace app {

ColumnLayer::ColumnLayer(App& app, std::string k, const std::string& gradId, double alpha, double bgH)
    : ModalLayer(app, std::move(k)) {
  bg_ = &makeBg(app, *this, boxW, bgH > 0 ? bgH : boxH, gradId, alpha);
  subBg_ = &insert(std::make_unique<eng::Rect>(1, 1), "subBg");
  subBg_->alpha = 0.01;
  uikit::makeFoo(*subBg_);
  cont_ = &insert(std::make_unique<eng::Group>(), "cont");
}

double ColumnLayer::bandHeight() const { return bg_->height(); }

void ColumnLayer::toTop() {
  atTop_ = true;
  layout();
}

void ColumnLayer::addObject(std::unique_ptr<eng::DisplayObject> obj, double gap, const std::string& name) {
  if (!obj) return;
  auto& ref = cont_->insert(std::move(obj), name.empty() ? uniqueChildName(*cont_) : name);
  entries_.push_back({&ref, gap});
  layout();
}

void ColumnLayer::layout() {
  // Entries are weak: objects removed elsewhere drop out here, before the loops below dereference
  // them.
  std::erase_if(entries_, [](const Entry& e) { return !e.obj; });
  double total = 0;
  for (auto& e : entries_) total += e.gap + e.obj->height();
  const double axis = boxW / 2;
  // The gap above the first object counts too. In a band of 1000, heights 100 and 50 with gaps of
  // 20 make 190, so top is 405 and the objects sit at 425 and 545.
  const double top = atTop_ ? 0 : bandHeight() / 2 - total / 2;
  double y = top;
  double widest = 0;
  for (auto& e : entries_) {
    eng::DisplayObject& o = *e.obj;
    y += e.gap;
    const eng::Bounds b = o.localBounds();
    const double w = o.width(), h = o.height();
    if (o.usesAnchor()) {
      // Anchored objects are placed by their anchor point: with anchorX 0.5, x is the axis itself.
      o.x = axis - w / 2 + o.anchorX * w;
      o.y = y + o.anchorY * h;
    } else {
      // Others are placed by their drawn bounds, which need not start at 0: bounds from -10 to 30
      // on axis 320 give x 310, covering 300 to 340.
      o.x = axis - (b.xMin + b.xMax) / 2;
      o.y = y - b.yMin;
    }
    widest = std::max(widest, w);
    y += h;
  }
  subBg_->x = axis - widest / 2;
  subBg_->y = top;
  // An empty column still leaves the blocker 1 by 1, never zero.
  subBg_->setWidth(std::max(1.0, widest));
  subBg_->setHeight(std::max(1.0, total));
}

ButtonPic& ColumnLayer::makeCloseBar(const std::string& styleId, double scale, std::function<void()> onTap) {
  const double screenH = uikit::layoutOf(app_).getScreenH();
  auto& b = insert(std::make_unique<ButtonPic>(app_, styleId, boxW, buttomBottomH,
                                               [onTap = std::move(onTap)](const Value&) {
                                                 if (onTap) onTap();
                                               }),
                   "closeBut");
  b.scale(scale);
  b.y = screenH - buttomBottomH;
  return b;
}

void ColumnLayer::onBgTap(std::function<void()> fn) { onShadeTap(*bg_, std::move(fn)); }

}  // namespace app
