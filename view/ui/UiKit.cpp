#include "view/ui/UiKit.h"

#include "engine/display/Stage.h"
#include "engine/host/Runtime.h"
#include "main/App.h"
#include "main/DisplayHelpers.h"
#include "main/Paint.h"

namespace app::uikit {

eng::Paint colorPaint(const App& app, const std::string& colorId) {
  return eng::Paint::solid(toEng(app.theme.getColor(colorId)));
}

eng::Paint gradientPaint(const App& app, const std::string& gradId) {
  return app::gradientPaint(app.theme.getGradient(gradId));
}

Layout layoutOf(const App& app) { return runLayout(app); }

}  // namespace app::uikit
