/*
 * Looks the gradient up by its id once, at construction, as the rectangle's fill.
 */
#include "view/ui/panel/ScrollFade.h"

#include "run/App.h"
#include "view/ui/UiKit.h"

namespace app {

ScrollFade::ScrollFade(App& app, double width, double height, const std::string& gradId)
    : eng::Rect(width, height) {
  fill = uikit::gradientPaint(app, gradId);
}

}  // namespace app
