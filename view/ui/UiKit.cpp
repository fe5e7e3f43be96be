/*
 * Turns theme ids into engine paints and resource paths into pictures, through the app's theme and
 * file system, and keeps nothing between calls.
 */
#include "view/ui/UiKit.h"

#include "engine/display/Stage.h"
#include "engine/host/Runtime.h"
#include "run/App.h"
#include "main/DisplayHelpers.h"
#include "main/Paint.h"
#include "view/ui/content/Pic.h"

namespace app::uikit {

eng::Paint colorPaint(const App& app, const std::string& colorId) {
  return eng::Paint::solid(toEng(app.theme.getColor(colorId)));
}

eng::Paint gradientPaint(const App& app, const std::string& gradId) {
  // The app:: prefix picks the outer function, which takes the gradient itself; this one takes an
  // id.
  return app::gradientPaint(app.theme.getGradient(gradId));
}

Layout layoutOf(const App& app) { return runLayout(app); }

std::unique_ptr<eng::Picture> pictureOrBlank(const App& app, const std::string& path) {
  // An empty path skips the load but still leaves a console line, as "(none)".
  if (!path.empty())
    if (auto pic = eng::Picture::fromFile(app.rt.fs.path(path, eng::Dir::Resource))) return pic;
  app.console("@ picture: cannot load " + (path.empty() ? std::string("(none)") : path));
  return eng::Picture::fromFile(app.rt.fs.path(Pic::kBlank, eng::Dir::Resource));
}

}  // namespace app::uikit
