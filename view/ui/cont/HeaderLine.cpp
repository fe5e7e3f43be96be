/*
 * Puts a text on a rounded gradient box. The text is built first because its height sets the
 * box's, but inserted second so that it lies on top.
 */
#include "view/ui/cont/HeaderLine.h"

#include "run/App.h"
#include "view/ui/UiKit.h"
#include "view/ui/text/Text.h"

namespace app {

HeaderLine::HeaderLine(App& app, const Value& text, double width, const std::string& fontId,
                       const std::string& gradId) {
  auto t = std::make_unique<Text>(app, text, width - 32, fontId);
  box_ = &insert(std::make_unique<eng::Rect>(width, t->height() + 32, 8), "box");
  box_->fill = uikit::gradientPaint(app, gradId);
  box_->alpha = 0.5;
  txt_ = &insert(std::move(t), "txt");
  txt_->x = txt_->y = 16;
}

}  // namespace app
