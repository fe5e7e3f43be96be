#include "view/screens/leisure/Descr.h"

#include "run/App.h"
#include "view/ui/UiKit.h"
#include "view/ui/text/Text.h"

namespace app {

Descr::Descr(App& app, const std::string& title, double width, const std::string& gradId) {
  bg_ = &uikit::add(*this, std::make_unique<eng::Rect>(width, 1), "bg");
  bg_->fill = uikit::gradientPaint(app, gradId);
  // The floor of 1 keeps the text width positive on very narrow bars. Width 640 gives 580,
  // starting at x 30.
  const double textW = std::max(1.0, width - 2 * kPad);
  text_ = &uikit::add(*this, std::make_unique<Text>(app, Value(title), textW, "cityHeader", HAlign::Center),
                      "text");
  text_->x = (width - textW) / 2;
  text_->y = kPad;
  bg_->setHeight(text_->height() + 2 * kPad);
}

std::unique_ptr<Descr> makeDescr(App& app, const std::string& title, double width, const std::string&,
                                 const std::string& gradId) {
  return std::make_unique<Descr>(app, title, width, gradId.empty() ? "descrBg" : gradId);
}

}  // namespace app
