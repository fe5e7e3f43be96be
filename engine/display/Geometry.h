#pragma once
// Plain 2-D values shared by the display tree, the renderer and input.
#include <algorithm>
#include <cmath>

namespace eng {

struct Point {
  double x = 0, y = 0;
};

struct Bounds {
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  double width() const { return xMax - xMin; }
  double height() const { return yMax - yMin; }
  bool contains(double x, double y) const { return x >= xMin && x <= xMax && y >= yMin && y <= yMax; }
  bool empty() const { return xMax <= xMin || yMax <= yMin; }
};

// Row-major 2x3 affine matrix: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Affine scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
  static Affine rotate(double degrees) {
    double r = degrees * M_PI / 180.0, cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
  }
  // this * o: apply o first, then this.
  Affine operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  bool invertible() const { return std::abs(a * d - b * c) > 1e-12; }
  Affine inverse() const {
    double det = a * d - b * c;
    Affine r{d / det, -b / det, -c / det, a / det, 0, 0};
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
  }
};

// The axis-aligned box around a transformed box.
inline Bounds transformed(const Affine& m, const Bounds& b) {
  const Point c[4] = {m.apply({b.xMin, b.yMin}), m.apply({b.xMax, b.yMin}), m.apply({b.xMin, b.yMax}),
                      m.apply({b.xMax, b.yMax})};
  Bounds r{c[0].x, c[0].y, c[0].x, c[0].y};
  for (auto& p : c)
    r = {std::min(r.xMin, p.x), std::min(r.yMin, p.y), std::max(r.xMax, p.x), std::max(r.yMax, p.y)};
  return r;
}

struct Color {
  double r = 0, g = 0, b = 0, a = 1;
  bool operator==(const Color&) const = default;
};

// Where a two-stop gradient runs to: "down" goes from the top stop to the bottom one.
enum class GradientDir { Down, Up, Left, Right };

struct Paint {
  enum class Kind { None, Solid, Gradient } kind = Kind::None;
  Color color;       // Solid, or the first stop
  Color color2;      // the second stop
  GradientDir dir = GradientDir::Down;

  static Paint none() { return {}; }
  static Paint solid(Color c) { return {Kind::Solid, c, c, GradientDir::Down}; }
  static Paint gradient(Color from, Color to, GradientDir d) { return {Kind::Gradient, from, to, d}; }
};

}  // namespace eng
