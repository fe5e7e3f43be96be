#pragma once
// A grid of display objects in rows of a given count, from (0, 0): each
// object is added as "obj" followed by its position from 1.
#include <memory>
#include <vector>

#include "engine/display/Group.h"

namespace app {

class App;

class Matrix : public eng::Group {
 public:
  // width: no effect (the objects' own widths place them).
  Matrix(App& app, std::vector<std::unique_ptr<eng::DisplayObject>> objects, double width, int perRow,
         double hGap = 20, double vGap = 20);
};

}  // namespace app
