#include "engine/display/Shapes.h"

#include <algorithm>

namespace eng {

Bounds LineObject::localBounds() const {
  if (points.empty()) return {};
  Bounds b{points[0].x, points[0].y, points[0].x, points[0].y};
  for (auto& p : points) {
    b.xMin = std::min(b.xMin, p.x);
    b.yMin = std::min(b.yMin, p.y);
    b.xMax = std::max(b.xMax, p.x);
    b.yMax = std::max(b.yMax, p.y);
  }
  // A straight horizontal or vertical line is as thick as its stroke.
  double half = strokeWidth / 2;
  if (b.height() < strokeWidth) b.yMin -= half, b.yMax += half;
  if (b.width() < strokeWidth) b.xMin -= half, b.xMax += half;
  return b;
}

}  // namespace eng
