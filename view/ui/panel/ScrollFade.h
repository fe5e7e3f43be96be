#pragma once
// The fade strip of scrolling lists: a rectangle filled with a gradient.
#include <string>

#include "engine/display/Shapes.h"

namespace app {

class App;

class ScrollFade : public eng::Rect {
 public:
  ScrollFade(App& app, double width, double height, const std::string& gradId = "shadeFade");
};

}  // namespace app
