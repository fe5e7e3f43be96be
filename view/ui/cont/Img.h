#pragma once
// A resource picture fitted into a square of the given size (up or down,
// keeping its proportions), its top-left at the origin, with the effects the
// screens put on it: a tint, blur, saturation, and the fade (more vivid, the
// lower half under a gradient).
#include <optional>
#include <string>

#include "engine/display/Group.h"
#include "engine/display/Picture.h"
#include "engine/display/Shapes.h"

namespace app {

class App;

class Img : public eng::Group {
 public:
  // size none: the picture's own size. A picture that cannot be decoded, or
  // a size of 0 or less, shows the blank picture.
  Img(App& app, const std::string& path, std::optional<double> size = std::nullopt);

  double W = 0, H = 0;  // the fitted picture's size

  void color(const std::string& colorId);
  void blur();
  void saturate(double intensity = 4);
  void fade(const std::string& gradId = "fadeColor", double alpha = 1);

  eng::Picture* img() const { return img_; }
  eng::Rect* fader() const;

 private:
  App& app_;
  eng::Picture* img_ = nullptr;
};

}  // namespace app
