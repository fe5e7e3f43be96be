#pragma once
// A thin bar in a theme colour, square corners.
#include <string>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"

namespace app {

class App;

class Line : public eng::Group {
 public:
  Line(App& app, double width, const std::string& colorId = "red", double thickness = 1);

  eng::Rect& line() const { return *line_; }

 private:
  eng::Rect* line_;
};

}  // namespace app
