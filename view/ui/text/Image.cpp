/*
 * Loads a picture into a single child, with an empty one as the fallback so that img() has
 * something to refer to.
 */
#include "view/ui/text/Image.h"

#include "engine/host/Runtime.h"
#include "run/App.h"

namespace app {

Image::Image(App& app, const std::string& path, std::optional<double> width) {
  auto pic = eng::Picture::fromFile(app.rt.fs.path(path, eng::Dir::Resource));
  if (!pic) {
    app.console("@ Image: cannot load " + path);
    pic = std::make_unique<eng::Picture>(nullptr);
  }
  img_ = &insert(std::move(pic), "img");
  if (width && img_->width() > 0) {
    // Taken before setWidth changes the divisor: 200 by 100 at width 50 becomes 50 by 25.
    const double k = *width / img_->width();
    img_->setWidth(*width);
    img_->setHeight(img_->height() * k);
  }
}

}  // namespace app
