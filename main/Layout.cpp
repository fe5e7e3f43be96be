/*
 * Places objects in a grid or a column and finds fitting scales from sizes alone, without touching
 * a display object.
 */
#include "main/Layout.h"

namespace app {

std::vector<Point> gridPositions(int columns, const std::vector<Size>& sizes, double gap) {
  std::vector<Point> out;
  out.reserve(sizes.size());
  double x = 0, y = 0;
  int counter = 1;
  for (const Size& s : sizes) {
    if (counter <= columns) {
      out.push_back({x, y});
      x += s.width + gap;
      ++counter;
    } else {
      // The object that opens a row is already its first, so counting resumes at 2.
      counter = 2;
      x = s.width + gap;
      y += s.height + gap / 2;
      out.push_back({0, y});
    }
  }
  return out;
}

std::vector<double> listTops(double y, const std::vector<Size>& sizes, double gap) {
  std::vector<double> out;
  out.reserve(sizes.size());
  for (const Size& s : sizes) {
    out.push_back(y);
    y += s.height + gap;
  }
  return out;
}

std::optional<double> fitFactor(Size object, double width, double height, bool mayGrow) {
  if (object.width <= 0 || object.height <= 0) return std::nullopt;
  double f = height / object.height;
  // A 200x100 object in a 100x100 box: the height gives 1, which is too wide, so the width gives
  // 0.5.
  if (width < object.width * f) f = width / object.width;
  if (!mayGrow && f > 1) return std::nullopt;
  return f;
}

}  // namespace app
