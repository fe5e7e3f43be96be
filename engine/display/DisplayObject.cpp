/*
 * Holds what display objects share: property access, walks up the parent chain for transforms and
 * visibility, bound records, and removal in two steps. removeSelf takes the object out of its
 * Group, ends its weak references and records, then parks it in a list that flushRemoved empties
 * later. One redraw flag and one serial counter serve all objects, with no lock around them.
 */
#include "engine/display/DisplayObject.h"

#include <vector>

#include "engine/display/Group.h"
#include "engine/display/Stage.h"

namespace eng {
namespace {
bool g_dirty = true;
uint64_t g_serials = 0;
// Objects removed during an event: their memory lives until the event ends, so
// a listener that removes its own object can still return safely.
std::vector<std::unique_ptr<DisplayObject>>& removed() {
  static std::vector<std::unique_ptr<DisplayObject>> r;
  return r;
}
}  // namespace

DisplayObject::DisplayObject() : serial_(++g_serials) {}
DisplayObject::~DisplayObject() = default;

void DisplayObject::markDirty() { g_dirty = true; }
// Reads and clears the flag together, so many changes between two calls are reported once. The
// flag starts true, so the first call answers true.
bool DisplayObject::takeDirty() {
  bool d = g_dirty;
  g_dirty = false;
  return d;
}

double DisplayObject::get(Prop p) const {
  switch (p) {
    case Prop::X:
      return x;
    case Prop::Y:
      return y;
    case Prop::Alpha:
      return alpha;
    case Prop::XScale:
      return xScale;
    case Prop::YScale:
      return yScale;
    case Prop::Rotation:
      return rotation;
    case Prop::Width:
      return width();
    case Prop::Height:
      return height();
  }
  return 0;
}

void DisplayObject::set(Prop p, double v) {
  switch (p) {
    case Prop::X:
      x = v;
      break;
    case Prop::Y:
      y = v;
      break;
    case Prop::Alpha:
      alpha = v < 0 ? 0 : (v > 1 ? 1 : v);
      break;
    case Prop::XScale:
      xScale = v;
      break;
    case Prop::YScale:
      yScale = v;
      break;
    case Prop::Rotation:
      rotation = v;
      break;
    case Prop::Width:
      setWidth(v);
      break;
    case Prop::Height:
      setHeight(v);
      break;
  }
  markDirty();
}

Stage* DisplayObject::stage() const {
  const DisplayObject* o = this;
  while (o->parent_) o = o->parent_;
  return const_cast<Stage*>(dynamic_cast<const Stage*>(o));
}

void DisplayObject::expire() {
  expireNow();
  // Moved out first: a record's destructor may look at this object again.
  auto records = std::move(attached_);
  // A moved-from map may still hold entries; this makes it surely empty.
  attached_.clear();
}

std::shared_ptr<void> DisplayObject::attachment(const std::string& key) const {
  auto it = attached_.find(key);
  return it == attached_.end() ? nullptr : it->second;
}

void DisplayObject::attach(const std::string& key, std::shared_ptr<void> record) {
  // The old record stays alive in this local until the function returns, so its destructor runs
  // after the map has its new state. The lookup creates an empty entry for a new key, which the
  // null case erases again.
  auto old = std::move(attached_[key]);
  if (record)
    attached_[key] = std::move(record);
  else
    attached_.erase(key);
}

void DisplayObject::removeSelf() {
  if (!parent_) return;
  auto self = parent_->release(this);
  if (!self) return;
  expire();
  removed().push_back(std::move(self));
}

void DisplayObject::toFront() {
  if (parent_) parent_->moveToFront(this);
}
void DisplayObject::toBack() {
  if (parent_) parent_->moveToBack(this);
}

// The rightmost factor applies first: anchor shift, scale, rotation, then position. With x 200,
// xScale 2, no rotation, anchorX 0.5 and a box from 0 to 100, the left edge goes 0, -50, -100, 100
// and the right edge ends at 300.
Affine DisplayObject::localTransform() const {
  Affine m = Affine::translate(x, y) * Affine::rotate(rotation) * Affine::scale(xScale, yScale);
  if (usesAnchor()) {
    Bounds b = localBounds();
    m = m * Affine::translate(-b.xMin - anchorX * b.width(), -b.yMin - anchorY * b.height());
  }
  return m;
}

Affine DisplayObject::contentTransform() const {
  Affine m = localTransform();
  for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->localTransform() * m;
  return m;
}

Point DisplayObject::contentToLocal(Point p) const {
  Affine m = contentTransform();
  // A zero scale anywhere up the chain leaves no inverse; the answer is then the origin.
  return m.invertible() ? m.inverse().apply(p) : Point{};
}

Bounds DisplayObject::contentBounds() const { return transformed(contentTransform(), localBounds()); }

bool DisplayObject::effectivelyVisible() const {
  for (const DisplayObject* o = this; o; o = o->parent_)
    if (!o->isVisible || o->alpha <= 0) return false;
  return true;
}

void flushRemoved() {
  // Destroying one may remove others (a destructor removing a sibling); loop.
  while (!removed().empty()) {
    auto batch = std::move(removed());
    removed().clear();
    batch.clear();
  }
}

}  // namespace eng
