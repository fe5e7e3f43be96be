#pragma once
// A shade along the bottom edge of a screen: "data/img/shadeBottom.png"
// stretched to the width at its own height.
#include "engine/display/Group.h"
#include "engine/display/Picture.h"

namespace app {

class App;

class ShadeBottom : public eng::Group {
 public:
  static constexpr const char* kPicture = "data/img/shadeBottom.png";
  // The second argument is taken and has no effect.
  ShadeBottom(App& app, double width, double unused = 0);
  // The picture, or null when it cannot be decoded.
  eng::Picture* shade() const { return shade_; }

 private:
  eng::Picture* shade_ = nullptr;
};

}  // namespace app
