#pragma once
#include <vector>

#include "engine/display/DisplayObject.h"

namespace eng {

// A rectangle, rounded when cornerRadius > 0, with an optional stroke.
class Rect : public DisplayObject {
 public:
  Rect(double w, double h, double radius = 0) : cornerRadius(radius), w_(w), h_(h) {}
  double width() const override { return w_; }
  double height() const override { return h_; }
  void setWidth(double w) override { w_ = w; markDirty(); }
  void setHeight(double h) override { h_ = h; markDirty(); }

  double cornerRadius = 0;
  Paint fill = Paint::solid({1, 1, 1, 1});
  Paint stroke;  // None: no stroke
  double strokeWidth = 0;

 private:
  double w_, h_;
};

// A circle anchored at its centre: x, y place the centre.
class Circle : public DisplayObject {
 public:
  explicit Circle(double r) : radius(r) {}
  double width() const override { return 2 * radius; }
  double height() const override { return 2 * radius; }
  void setWidth(double w) override { radius = w / 2; markDirty(); }
  void setHeight(double h) override { radius = h / 2; markDirty(); }
  Bounds localBounds() const override { return {-radius, -radius, radius, radius}; }
  bool usesAnchor() const override { return false; }

  double radius;
  Paint fill = Paint::solid({1, 1, 1, 1});
  Paint stroke;
  double strokeWidth = 0;
};

// A polyline through points in local coordinates (the first is the origin).
class LineObject : public DisplayObject {
 public:
  LineObject(Point from, Point to) : points{from, to} {}
  double width() const override { return localBounds().width(); }
  double height() const override { return localBounds().height(); }
  Bounds localBounds() const override;
  bool usesAnchor() const override { return false; }

  std::vector<Point> points;
  Color color{0, 0, 0, 1};
  double strokeWidth = 1;
};

}  // namespace eng
