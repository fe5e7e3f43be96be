#include "view/ui/panel/Matrix.h"

#include <algorithm>

namespace app {

Matrix::Matrix(App&, std::vector<std::unique_ptr<eng::DisplayObject>> objects, double, int perRow,
               double hGap, double vGap) {
  perRow = std::max(perRow, 1);
  double x = 0, y = 0;
  int inRow = 0, n = 0;
  for (auto& o : objects) {
    if (!o) continue;
    auto& obj = insert(std::move(o), "obj" + std::to_string(++n));
    obj.x = x;
    obj.y = y;
    if (++inRow == perRow) {
      // The object that completes a row sets the next row's step by its own height.
      inRow = 0;
      x = 0;
      y += obj.height() * obj.yScale + vGap;
    } else {
      x += obj.width() * obj.xScale + hGap;
    }
  }
}

}  // namespace app
