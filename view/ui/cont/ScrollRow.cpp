/*
 * Places objects one after another in a horizontal scroll view, with lastX as the running right
 * end. add positions an object, records it with its gap and calls update, which compares the total
 * width with the view and may unlock it. rebuildList repeats the placement from the recorded gaps
 * but does not touch the lock.
 */
#include "view/ui/cont/ScrollRow.h"

#include "engine/host/Runtime.h"
#include "run/App.h"
#include "main/Layout.h"

namespace app {

ScrollRow::ScrollRow(App& app, double width, double height) : boxW(width), boxH(height) {
  eng::ScrollViewOptions o;
  o.width = width;
  o.height = height;
  o.verticalScroll = false;
  o.horizontalScroll = true;
  o.locked = true;
  o.leftPadding = 50;
  o.rightPadding = 50;
  cont_ = &insert(std::make_unique<eng::ScrollView>(app.rt.tweens, o), "cont");
}

eng::DisplayObject& ScrollRow::add(std::unique_ptr<eng::DisplayObject> obj, std::string name,
                                   std::optional<double> spacer) {
  const double gap = spacer ? *spacer : CONTENT_H_SPACE;
  if (name.empty()) name = "obj" + std::to_string(++made_);
  eng::DisplayObject& o = cont_->content().insert(std::move(obj), name);
  const double w = o.width() * o.xScale, h = o.height() * o.yScale;
  // A centre-anchored object is placed by its middle: from lastX 0 with gap 40 and width 100, x is
  // 90 and lastX becomes 140. Other objects keep the y they came with.
  if (o.anchorX == 0.5) {
    o.x = lastX + gap + w / 2;
    o.y = h / 2;
  } else {
    o.x = lastX + gap;
  }
  lastX += w + gap;
  contents.push_back({&o, gap});
  update();
  return o;
}

void ScrollRow::update() {
  double total = 0;
  for (auto& e : contents)
    if (auto* o = e.obj.get()) total += o->width() * o->xScale + e.spacer;
  if (total > cont_->viewWidth()) cont_->setLocked(false);
  cont_->y = (boxH - cont_->viewHeight()) / 2;
  markDirty();
}

void ScrollRow::rebuildList() {
  double x = 0;
  for (auto& e : contents) {
    auto* o = e.obj.get();
    // An object that is gone gives up both its width and its gap, so the later ones close up.
    if (!o) continue;
    const double w = o->width() * o->xScale;
    o->x = x + e.spacer + (o->anchorX == 0.5 ? w / 2 : 0);
    x += e.spacer + w;
  }
  lastX = x;
  markDirty();
}

void ScrollRow::scrollTo(double x, double time) { cont_->scrollToPosition(x, std::nullopt, time); }

}  // namespace app
