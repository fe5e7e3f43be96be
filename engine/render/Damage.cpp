/*
 * Turns the difference between two walks over a stage into a short list of screen rectangles to
 * redraw. DamageTracker::collect starts a DamageWalk, whose visit carries transform, alpha, clip
 * and a running Key down the tree; compare checks each drawn object against its stored record and
 * pushes old and new boxes. Records not reached by the walk are then swept and their boxes pushed
 * too, and mergeDamage reduces the list. The walk has to skip, clip and compose as the painter
 * does, because a difference between them would leave stale pixels.
 */
#include "engine/render/Damage.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/display/Picture.h"
#include "engine/display/Shapes.h"
#include "engine/display/TextObject.h"
#include "engine/render/TextLayouts.h"

namespace eng {
namespace {

// Anti-aliasing and resampling reach into the pixel beside an edge; two keep
// a margin for rounding in the transforms.
constexpr double kEdgePx = 2;

double clamp01(double v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

// A stroke is centred on the outline, so half its width falls outside: width 6 pads by 3. Only the
// kind is tested, so a fully transparent stroke still pads, which merely makes the box larger.
double strokePad(const Paint& p, double w) { return p.kind != Paint::Kind::None && w > 0 ? w / 2 : 0; }

// Fading such a shape piece by piece would let the fill show through the inner half of its stroke,
// so composedApart treats it like two children.
bool overlapsItself(const DisplayObject& o) {
  if (auto* r = dynamic_cast<const Rect*>(&o)) return hasPaint(r->fill) && hasPaint(r->stroke) && r->strokeWidth > 0;
  if (auto* c = dynamic_cast<const Circle*>(&o))
    return hasPaint(c->fill) && hasPaint(c->stroke) && c->strokeWidth > 0;
  return false;
}

// A running 64-bit key (splitmix finaliser over each word).
struct Key {
  uint64_t h = 0x9e3779b97f4a7c15ull;
  // Each word is mixed with the state so far, so the order of the calls matters as much as the
  // values.
  Key& add(uint64_t v) {
    uint64_t z = h ^ (v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2));
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    h = z ^ (z >> 31);
    return *this;
  }
  // Hashes the bit pattern, so 0.0 and -0.0 count as different; that costs at most a needless
  // redraw.
  Key& add(double v) { return add(std::bit_cast<uint64_t>(v)); }
  Key& add(int v) { return add(static_cast<uint64_t>(static_cast<uint32_t>(v))); }
  Key& add(bool v) { return add(static_cast<uint64_t>(v)); }
  Key& add(const std::string& s) {
    uint64_t f = 0xcbf29ce484222325ull;  // FNV-1a, then mixed in
    for (unsigned char c : s) f = (f ^ c) * 0x100000001b3ull;
    return add(f).add(static_cast<uint64_t>(s.size()));
  }
  Key& add(const Color& c) { return add(c.r).add(c.g).add(c.b).add(c.a); }
  Key& add(const Paint& p) {
    return add(static_cast<int>(p.kind)).add(p.color).add(p.color2).add(static_cast<int>(p.dir));
  }
  Key& add(const Affine& m) { return add(m.a).add(m.b).add(m.c).add(m.d).add(m.tx).add(m.ty); }
  Key& add(const Bounds& b) { return add(b.xMin).add(b.yMin).add(b.xMax).add(b.yMax); }
};

// Everything of a leaf's own that decides its pixels.
void addContent(Key& k, const DisplayObject& o) {
  // The leading number tells the types apart, so a rectangle and a circle with matching values get
  // different keys. A new field that affects pixels has to be added here, or changing it alone
  // causes no damage.
  if (auto* r = dynamic_cast<const Rect*>(&o)) {
    k.add(1).add(r->width()).add(r->height()).add(r->cornerRadius).add(r->fill).add(r->stroke).add(r->strokeWidth);
  } else if (auto* t = dynamic_cast<const TextObject*>(&o)) {
    const TextStyle& s = t->style();
    k.add(2).add(s.text).add(s.face).add(s.bold).add(s.size).add(s.wrapWidth).add(static_cast<int>(s.align));
    k.add(t->fill).add(t->width()).add(t->height());
  } else if (auto* p = dynamic_cast<const Picture*>(&o)) {
    // A picture's bitmap is fixed for its life (and held, so its address is not reused).
    k.add(3).add(reinterpret_cast<uint64_t>(p->bitmap().get())).add(p->width()).add(p->height());
    const auto& rg = p->region();
    k.add(rg.x).add(rg.y).add(rg.w).add(rg.h).add(p->tint.has_value());
    if (p->tint) k.add(*p->tint);
    k.add(static_cast<int>(p->filter.kind)).add(p->filter.intensity);
  } else if (auto* c = dynamic_cast<const Circle*>(&o)) {
    k.add(4).add(c->radius).add(c->fill).add(c->stroke).add(c->strokeWidth);
  } else if (auto* l = dynamic_cast<const LineObject*>(&o)) {
    // The point count goes in before the points, marking where the list ends.
    k.add(5).add(l->color).add(l->strokeWidth).add(static_cast<uint64_t>(l->points.size()));
    for (const Point& pt : l->points) k.add(pt.x).add(pt.y);
  }
}

}  // namespace

bool hasPaint(const Paint& p) {
  // A gradient counts as soon as one end is visible: alphas 0 and 0.5 still paint.
  return p.kind == Paint::Kind::Solid      ? p.color.a > 0
         : p.kind == Paint::Kind::Gradient ? (p.color.a > 0 || p.color2.a > 0)
                                           : false;
}

// Rounds outwards after adding the margin: 10.4 to 20.1 becomes 8 to 23. The clamp keeps the
// conversion to int defined for huge coordinates, and even the widest result, 2e9, still fits an
// int.
PixelRect PixelRect::around(const Bounds& b) {
  if (b.empty()) return {};
  auto lo = [](double v) { return static_cast<int>(std::clamp(std::floor(v - kEdgePx), -1e9, 1e9)); };
  auto hi = [](double v) { return static_cast<int>(std::clamp(std::ceil(v + kEdgePx), -1e9, 1e9)); };
  return {lo(b.xMin), lo(b.yMin), hi(b.xMax), hi(b.yMax)};
}

PixelRect unite(const PixelRect& a, const PixelRect& b) {
  // Without these tests an empty {0,0,0,0} would stretch the union to the origin.
  if (a.empty()) return b;
  if (b.empty()) return a;
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

PixelRect intersect(const PixelRect& a, const PixelRect& b) {
  PixelRect r{std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
  // All empty results become the same value, so compare does not see a change between two
  // differently inverted rectangles.
  return r.empty() ? PixelRect{} : r;
}

Bounds unite(const Bounds& a, const Bounds& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return {std::min(a.xMin, b.xMin), std::min(a.yMin, b.yMin), std::max(a.xMax, b.xMax), std::max(a.yMax, b.yMax)};
}

// Disjoint boxes come out inverted, for instance 20 to 10 from 0..10 and 20..30; visit tests for
// that with empty() before going on to children.
Bounds intersect(const Bounds& a, const Bounds& b) {
  return {std::max(a.xMin, b.xMin), std::max(a.yMin, b.yMin), std::min(a.xMax, b.xMax), std::min(a.yMax, b.yMax)};
}

Bounds pad(Bounds b, double d) { return {b.xMin - d, b.yMin - d, b.xMax + d, b.yMax + d}; }

Bounds drawnBounds(const DisplayObject& o, TextLayouts& text) {
  // Works bottom-up: each child's box is mapped into the group's space before uniting. The clip
  // applies only when both its sides are positive, so a zero size means unclipped.
  if (auto* g = dynamic_cast<const Group*>(&o)) {
    Bounds r{};
    for (int i = 0; i < g->numChildren(); ++i) {
      const DisplayObject& c = *g->childAt(i);
      if (!c.isVisible || c.alpha <= 0) continue;
      r = unite(r, transformed(c.localTransform(), drawnBounds(c, text)));
    }
    if (g->clipWidth > 0 && g->clipHeight > 0) r = intersect(r, {0, 0, g->clipWidth, g->clipHeight});
    return r;
  }
  if (auto* t = dynamic_cast<const TextObject*>(&o)) {
    const auto& e = text.layout(t->style());
    // Glyph ink can reach outside the logical box, so both count, along with the object's own
    // size.
    return unite(unite(e.logical, e.ink), {0, 0, t->width(), t->height()});
  }
  if (auto* r = dynamic_cast<const Rect*>(&o)) return pad(r->localBounds(), strokePad(r->stroke, r->strokeWidth));
  if (auto* c = dynamic_cast<const Circle*>(&o)) return pad(c->localBounds(), strokePad(c->stroke, c->strokeWidth));
  if (auto* l = dynamic_cast<const LineObject*>(&o)) return pad(l->localBounds(), l->strokeWidth / 2);
  return o.localBounds();
}

// Counting stops at two, since more children cannot change the answer. A lone nested group answers
// false here; it gets the inherited alpha and decides for itself in visit.
bool composedApart(const Group& g, double a) {
  if (a >= 1) return false;
  int visible = 0;
  const DisplayObject* only = nullptr;
  for (int i = 0; i < g.numChildren() && visible < 2; ++i) {
    const DisplayObject& c = *g.childAt(i);
    if (c.isVisible && c.alpha > 0) ++visible, only = &c;
  }
  return visible > 1 || (only && overlapsItself(*only));
}

// `most` must be at least 1, since reducing the list needs a pair to join.
std::vector<PixelRect> mergeDamage(const std::vector<PixelRect>& rects, const PixelRect& screen, size_t most) {
  // What one more clipped pass over the tree costs, in pixels drawn.
  constexpr long long kPassPx = 48 * 48;
  std::vector<PixelRect> out;
  auto cost = [](const PixelRect& a, const PixelRect& b) {
    // Extra pixels a union would draw. Two 10x10 squares 10 pixels apart give 300 - 200 = 100,
    // well under kPassPx, so they are joined; overlapping ones can give a negative cost.
    return unite(a, b).area() - a.area() - b.area();
  };
  auto absorb = [&](PixelRect r) {
    // A grown rectangle may now be close to ones already passed over, so the search restarts after
    // each union. It ends because every union removes an entry from `out`.
    for (bool again = true; again;) {
      again = false;
      for (size_t i = 0; i < out.size(); ++i)
        if (cost(out[i], r) <= kPassPx) {
          r = unite(out[i], r);
          out.erase(out.begin() + static_cast<long>(i));
          again = true;
          break;
        }
    }
    out.push_back(r);
  };
  for (const PixelRect& raw : rects) {
    PixelRect r = intersect(raw, screen);
    if (r.empty()) continue;
    absorb(r);
    if (out.size() <= most) continue;
    // Too many: the pair that grows least becomes one.
    size_t bi = 0, bj = 1;
    long long best = cost(out[0], out[1]);
    for (size_t i = 0; i < out.size(); ++i)
      for (size_t j = i + 1; j < out.size(); ++j)
        if (long long c = cost(out[i], out[j]); c < best) best = c, bi = i, bj = j;
    PixelRect u = unite(out[bi], out[bj]);
    // bj is greater than bi, so erasing it first leaves bi's index valid.
    out.erase(out.begin() + static_cast<long>(bj));
    out.erase(out.begin() + static_cast<long>(bi));
    absorb(u);
  }
  long long total = 0;
  for (auto& r : out) total += r.area();
  // From 60% of the screen upwards one full redraw is used: 6000 of 10000 pixels is enough.
  // Overlaps between the rectangles are counted twice.
  if (total * 10 >= screen.area() * 6) return {screen};
  return out;
}

// One pass: mirrors the painter's walk (what it skips, how it composes).
struct DamageWalk {
  DamageTracker& t;
  TextLayouts& text;
  std::vector<PixelRect>& damaged;

  // A group's own key holds only its place among its siblings: what its
  // children cover changes with them and they report it themselves.
  void compare(const DisplayObject& o, uint64_t key, const PixelRect& box, bool group) {
    auto [it, fresh] = t.records_.try_emplace(o.serial());
    DamageTracker::Record& rec = it->second;
    if (fresh) {
      if (!group) damaged.push_back(box);
    } else if (rec.key != key || (!group && rec.box != box)) {
      // A shape moved from x 0..10 to 50..60 has to be cleared at the first place and painted at
      // the second.
      damaged.push_back(rec.box);
      damaged.push_back(box);
    }
    rec.key = key;
    rec.box = box;
    // Marks the record as reached, which saves it from the sweep in collect.
    rec.pass = t.pass_;
  }

  // Answers the pixels the object covers.
  PixelRect visit(const DisplayObject& o, const Affine& parent, double inherited, const Key& ctx,
                  const Bounds& clip, const PixelRect& clipPx) {
    // Returning before compare leaves the record's pass stale, so collect damages the place where
    // a newly hidden object was. The same goes for a transform that collapses to nothing.
    if (!o.isVisible || o.alpha <= 0) return {};
    Affine local = o.localTransform();
    if (!local.invertible()) return {};
    Affine m = parent * local;
    double a = inherited * clamp01(o.alpha);
    if (auto* g = dynamic_cast<const Group*>(&o)) {
      Key inner = ctx;
      Bounds c = clip;
      PixelRect cpx = clipPx;
      if (g->clipWidth > 0 && g->clipHeight > 0) {
        c = intersect(c, transformed(m, {0, 0, g->clipWidth, g->clipHeight}));
        cpx = intersect(cpx, PixelRect::around(c));
        // The clip is keyed in device space, so leaves inside are damaged when it moves even if
        // they stay put.
        inner.add(7).add(c);
      }
      PixelRect box;
      if (!c.empty()) {
        double childAlpha = a;
        if (composedApart(*g, a)) {
          // Children fade together: each depends on the whole group's extent.
          inner.add(8).add(a).add(transformed(m, drawnBounds(*g, text)));
          // The group's alpha is already in the key and is applied to the whole, so children start
          // again from 1.
          childAlpha = 1;
        }
        for (int i = 0; i < g->numChildren(); ++i)
          box = unite(box, visit(*g->childAt(i), m, childAlpha, inner, c, cpx));
      }
      // Starts from an empty key instead of ctx: a moved or faded group does not damage its whole
      // box, as its leaves carry those changes in their own keys.
      Key k;
      k.add(o.orderStamp());
      compare(o, k.h, box, true);
      return box;
    }
    Key k = ctx;
    k.add(o.orderStamp()).add(m).add(a);
    addContent(k, o);
    // A leaf wholly outside the clip gets an empty box but keeps its record; mergeDamage later
    // drops empty boxes.
    PixelRect box = intersect(PixelRect::around(transformed(m, drawnBounds(o, text))), clipPx);
    compare(o, k.h, box, false);
    return box;
  }
};

std::vector<PixelRect> DamageTracker::collect(const Stage& stage, const Affine& device, const PixelRect& screen,
                                              uint64_t frameKey, TextLayouts& text) {
  // Advanced before the walk, so that every record stamped earlier counts as stale until it is
  // reached.
  ++pass_;
  std::vector<PixelRect> damaged;
  DamageWalk walk{*this, text, damaged};
  Bounds content = transformed(device, {0, 0, stage.contentWidth(), stage.contentHeight()});
  Bounds all{double(screen.x0), double(screen.y0), double(screen.x1), double(screen.y1)};
  walk.visit(stage, device, 1, Key{}, intersect(content, all), screen);
  for (auto it = records_.begin(); it != records_.end();) {
    if (it->second.pass != pass_) {
      damaged.push_back(it->second.box);
      it = records_.erase(it);
    } else {
      ++it;
    }
  }
  // Tested only after the walk, so the records are current for the next comparison even when the
  // whole screen is returned.
  if (!fresh_ || frameKey != frameKey_) {
    fresh_ = true;
    frameKey_ = frameKey;
    return {screen};
  }
  return mergeDamage(damaged, screen);
}

// Keeps the records, so box() still answers until the next pass.
void DamageTracker::forget() { fresh_ = false; }

// The pointer leads into the record itself: a later collect may change the box or erase it, so it
// should not be held across passes.
const PixelRect* DamageTracker::box(const DisplayObject& o) const {
  auto it = records_.find(o.serial());
  return it == records_.end() ? nullptr : &it->second.box;
}

}  // namespace eng
