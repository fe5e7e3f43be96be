/*
 * Keeps an ordered vector of owned children beside a map from names to weak references.
 * insertObject and release are the two ends of ownership and set or clear the child's parent
 * pointer. Reordering moves the owning pointer within the vector and gives a fresh order stamp,
 * while the name map stays as it was.
 */
#include "engine/display/Group.h"

#include <algorithm>

namespace eng {
namespace {
uint64_t g_orderStamps = 0;
}

Group::~Group() {
  // Children go first, last to first, while the group is still whole.
  while (!children_.empty()) children_.pop_back();
}

void Group::insertObject(std::unique_ptr<DisplayObject> child, std::string name, int index) {
  if (!child) return;
  child->parent_ = this;
  child->name_ = name;
  child->orderStamp_ = ++g_orderStamps;
  // A later child under the same name takes over the entry, while the earlier one keeps its place
  // in the list.
  if (!name.empty()) names_[name] = child.get();
  if (index < 0 || index >= numChildren())
    children_.push_back(std::move(child));
  else
    children_.insert(children_.begin() + index, std::move(child));
  markDirty();
}

DisplayObject* Group::find(std::string_view name) const {
  auto it = names_.find(std::string(name));
  if (it == names_.end()) return nullptr;
  DisplayObject* o = it->second.get();
  return o && o->parent_ == this ? o : nullptr;
}

DisplayObject* Group::findPath(std::string_view path) const {
  const Group* g = this;
  DisplayObject* o = nullptr;
  // Each turn resolves one name: "a.b" finds a here, then b inside a. Whatever stands before a dot
  // must itself be a Group, else the answer is null.
  while (true) {
    auto dot = path.find('.');
    o = g->find(path.substr(0, dot));
    if (!o || dot == std::string_view::npos) return o;
    g = dynamic_cast<Group*>(o);
    if (!g) return nullptr;
    path.remove_prefix(dot + 1);
  }
}

int Group::indexOf(const DisplayObject* c) const {
  for (int i = 0; i < numChildren(); ++i)
    if (children_[i].get() == c) return i;
  return -1;
}

std::unique_ptr<DisplayObject> Group::release(DisplayObject* c) {
  int i = indexOf(c);
  if (i < 0) return nullptr;
  auto out = std::move(children_[i]);
  children_.erase(children_.begin() + i);
  if (!out->name_.empty()) {
    auto it = names_.find(out->name_);
    // The name may by now belong to a newer sibling; erasing it without this comparison would make
    // that sibling unreachable by name.
    if (it != names_.end() && it->second.get() == c) names_.erase(it);
  }
  out->parent_ = nullptr;
  markDirty();
  return out;
}

void Group::removeChild(DisplayObject* c) { release(c).reset(); }

void Group::clear() {
  while (!children_.empty()) removeChild(children_.back().get());
}

void Group::moveToFront(DisplayObject* c) {
  int i = indexOf(c);
  if (i < 0) return;
  auto p = std::move(children_[i]);
  children_.erase(children_.begin() + i);
  p->orderStamp_ = ++g_orderStamps;
  children_.push_back(std::move(p));
  markDirty();
}

void Group::moveToBack(DisplayObject* c) {
  int i = indexOf(c);
  if (i < 0) return;
  auto p = std::move(children_[i]);
  children_.erase(children_.begin() + i);
  p->orderStamp_ = ++g_orderStamps;
  children_.insert(children_.begin(), std::move(p));
  markDirty();
}

Bounds Group::localBounds() const {
  bool any = false;
  Bounds r;
  for (auto& c : children_) {
    // All four corners go through the child's transform because rotation can make any of them the
    // outermost: a 100 by 50 Rect at the origin turned 90 degrees covers x -50 to 0 and y 0 to
    // 100.
    Bounds b = c->localBounds();
    Affine m = c->localTransform();
    Point pts[4] = {m.apply({b.xMin, b.yMin}), m.apply({b.xMax, b.yMin}), m.apply({b.xMin, b.yMax}),
                    m.apply({b.xMax, b.yMax})};
    for (auto& p : pts) {
      if (!any) {
        r = {p.x, p.y, p.x, p.y};
        any = true;
      }
      r.xMin = std::min(r.xMin, p.x);
      r.yMin = std::min(r.yMin, p.y);
      r.xMax = std::max(r.xMax, p.x);
      r.yMax = std::max(r.yMax, p.y);
    }
  }
  // A clip replaces the union altogether, but only when both sides are above 0.
  if (clipWidth > 0 && clipHeight > 0) return {0, 0, clipWidth, clipHeight};
  return r;
}

void Group::expire() {
  for (auto& c : children_) c->expire();
  DisplayObject::expire();
}

}  // namespace eng
