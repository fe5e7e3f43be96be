/*
 * Draws a horizontal line as one filled rectangle, whose height is the thickness.
 */
#include "view/ui/text/Line.h"

#include "run/App.h"
#include "view/ui/UiKit.h"

namespace app {

Line::Line(App& app, double width, const std::string& colorId, double thickness) {
  line_ = &insert(std::make_unique<eng::Rect>(width, thickness), "line");
  line_->fill = uikit::colorPaint(app, colorId);
}

}  // namespace app
