/*
 * Loads the shade picture and sets only its width; if loading fails, the group stays empty and
 * shade() returns null.
 */
#include "view/ui/effect/ShadeBottom.h"

#include "engine/host/Runtime.h"
#include "run/App.h"

namespace app {

ShadeBottom::ShadeBottom(App& app, double width, double) {
  auto pic = eng::Picture::fromFile(app.rt.fs.path(kPicture, eng::Dir::Resource));
  if (!pic) {
    app.console("@ ShadeBottom: cannot load " + std::string(kPicture));
    return;
  }
  pic->setWidth(width);
  shade_ = &insert(std::move(pic), "shade");
}

}  // namespace app
