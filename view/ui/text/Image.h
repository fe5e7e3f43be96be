#pragma once
// A resource picture, scaled to a width when one is given.
#include <optional>
#include <string>

#include "engine/display/Group.h"
#include "engine/display/Picture.h"

namespace app {

class App;

class Image : public eng::Group {
 public:
  // path: from the project root ("data/img/icons/nfc.png"); width: scaled to
  // exactly it, the height in proportion; none keeps the picture's own size.
  // A picture that cannot be decoded leaves an empty `img` and a console line.
  Image(App& app, const std::string& path, std::optional<double> width = std::nullopt);

  eng::Picture& img() const { return *img_; }

 private:
  eng::Picture* img_;
};

}  // namespace app
