#include "engine/display/Stage.h"

#include <cmath>

namespace eng {

Stage::Stage(double cw, double ch) : cw_(cw), ch_(ch) {
  scene_ = &make<Group>();
  overlay_ = &make<Group>();
  native_ = &make<Group>();
}

Stage::~Stage() { flushRemoved(); }

namespace {

bool takesTouches(const DisplayObject& o) {
  return o.isHitTestable || (o.isVisible && o.alpha > 0);
}

// Walks the subtree top-most first; answers whether anything in it lies under
// the point. Listening objects are appended in fall-through order: children
// above their group, later siblings above earlier ones.
bool collect(const DisplayObject& o, Point content, bool forTap, std::vector<Weak<DisplayObject>>& out) {
  if (!takesTouches(o)) return false;
  Affine m = o.contentTransform();
  if (!m.invertible()) return false;
  Point local = m.inverse().apply(content);
  bool hit = false;
  if (auto* g = dynamic_cast<const Group*>(&o)) {
    if (g->clipWidth > 0 && g->clipHeight > 0 &&
        !Bounds{0, 0, g->clipWidth, g->clipHeight}.contains(local.x, local.y))
      return false;
    for (int i = g->numChildren() - 1; i >= 0; --i)
      if (collect(*g->childAt(i), content, forTap, out)) hit = true;
  } else {
    hit = o.localBounds().contains(local.x, local.y);
  }
  if (hit && (forTap ? static_cast<bool>(o.onTap) : static_cast<bool>(o.onTouch)))
    out.emplace_back(const_cast<DisplayObject*>(&o));
  return hit;
}

}  // namespace

std::vector<Weak<DisplayObject>> Stage::hitTest(double x, double y, bool forTap) const {
  std::vector<Weak<DisplayObject>> out;
  for (int i = numChildren() - 1; i >= 0; --i) collect(*childAt(i), {x, y}, forTap, out);
  return out;
}

ContentArea ContentArea::forPixels(int pw, int ph) {
  // Integer ceilings: 1200 / (2048 / 1536) must give 900, not 901.
  long long w = pw, h = ph;
  auto ceilDiv = [](long long a, long long b) { return (a + b - 1) / b; };
  ContentArea a{};
  a.width = 2 * h > 3 * w ? 800 : static_cast<double>(ceilDiv(1200 * w, h));
  a.height = 2 * h < 3 * w ? 1200 : static_cast<double>(ceilDiv(800 * h, w));
  return a;
}

}  // namespace eng
