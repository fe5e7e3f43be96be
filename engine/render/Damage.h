#pragma once
// Which device pixels a frame must redraw. The tracker keeps, for every object
// the last frame drew, a key of everything that decides its pixels (its place
// on the device, its alpha and the composition around it, its clip, its place
// among its siblings, its content) and the device pixels it covered. A pass
// over the tree compares: an object whose key changed damages what it covered
// before and what it covers now; one that is gone (removed, hidden, faded
// out) damages what it covered; a new one what it covers. Nothing can change
// unseen by a forgotten report, since nothing has to report.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/display/Stage.h"

namespace eng {

class TextLayouts;

// Whole device pixels, [x0, x1) x [y0, y1).
struct PixelRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  long long area() const { return empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
  bool meets(const PixelRect& o) const { return !empty() && !o.empty() && x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  bool operator==(const PixelRect&) const = default;
  // The pixels a box touches, anti-aliased edges included.
  static PixelRect around(const Bounds& b);
};
PixelRect unite(const PixelRect& a, const PixelRect& b);
PixelRect intersect(const PixelRect& a, const PixelRect& b);

// Boxes in one coordinate space: an empty one is nothing when united.
Bounds unite(const Bounds& a, const Bounds& b);
Bounds intersect(const Bounds& a, const Bounds& b);
Bounds pad(Bounds b, double d);

// Whether a paint puts any colour down.
bool hasPaint(const Paint& p);

// What an object may paint, in its own coordinates: strokes and glyph ink
// included; for a group, its drawn children cut to its clip.
Bounds drawnBounds(const DisplayObject& o, TextLayouts& text);

// Whether a group is composed apart and faded as a whole at alpha a: more
// than one child shows, or one that overlaps itself (fill under a stroke).
bool composedApart(const Group& g, double a);

// A few rectangles covering the given ones, cut to the screen: two are drawn
// as one when that costs less than drawing them apart; a frame damaged over
// most of the screen is drawn whole.
std::vector<PixelRect> mergeDamage(const std::vector<PixelRect>& rects, const PixelRect& screen,
                                   size_t most = 8);

class DamageTracker {
 public:
  // Walks the stage as the renderer draws it through `device` (content to
  // device pixels) and answers the merged rectangles whose pixels may differ
  // from the last pass's. `frameKey` stands for what paints under everything
  // (background, bars); when it changes, or on the first pass, the whole screen.
  std::vector<PixelRect> collect(const Stage& stage, const Affine& device, const PixelRect& screen,
                                 uint64_t frameKey, TextLayouts& text);
  // The next pass damages the whole screen (a new buffer).
  void forget();
  // The device pixels the object covered in the last pass (a group: its
  // drawn children's), or null when it was not drawn.
  const PixelRect* box(const DisplayObject& o) const;

 private:
  friend struct DamageWalk;
  struct Record {
    uint64_t key = 0;
    PixelRect box;
    uint32_t pass = 0;
  };
  std::unordered_map<uint64_t, Record> records_;
  uint32_t pass_ = 0;
  uint64_t frameKey_ = 0;
  bool fresh_ = false;
};

}  // namespace eng
