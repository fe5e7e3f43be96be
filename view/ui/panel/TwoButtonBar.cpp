/*
 * Builds a bar of two buttons whose right one can be locked while the left stays usable. The base
 * class creates and places both buttons, and the two derived bars supply labels, widths and
 * actions. Their disable and enable record the state in a public flag and pass it to lockRight;
 * writing the flag directly does not change the button.
 */
#include "view/ui/panel/TwoButtonBar.h"

#include "run/App.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/Button.h"

namespace app {
namespace {

// A free function because the derived constructors need the width before their base class is
// built.
double barWidth(const App& app, double width) {
  return width > 0 ? width : uikit::layoutOf(app).getScreenW();
}

}  // namespace

TwoButtonBar::TwoButtonBar(App& app, const std::string& leftLabel, double leftW, Action leftAction,
                           Value leftParam, const std::string& rightLabel, double rightW, Action rightAction,
                           Value rightParam) {
  left_ = &insert(std::make_unique<Button>(app, getLabel(app.LABELS, leftLabel), leftW, std::nullopt,
                                           "menuRecord", std::move(leftAction), std::move(leftParam)),
                  "cancel_btn");
  left_->x = 10;
  right_ = &insert(std::make_unique<Button>(app, getLabel(app.LABELS, rightLabel), rightW, std::nullopt,
                                            "menuRecord", std::move(rightAction), std::move(rightParam)),
                   "ok_btn");
  // With a left button 150 wide, it ends at 160 and the right one starts at 170.
  right_->x = left_->buttonWidth() + 20;
}

void TwoButtonBar::lockRight(bool locked) {
  if (locked)
    right_->disable();
  else
    right_->enable();
}

// Callers pass submit first, but back is handed to the base first as the left button. A width of
// 640 gives 150 for back and 450 for publish.
BackSubmit::BackSubmit(App& app, double width, Action submit, Value submitParam, Action back, Value backParam)
    : TwoButtonBar(app, "backBottomPanel", (barWidth(app, width) - 40) / 4, std::move(back),
                   std::move(backParam), "publishBottomPanel", 3 * (barWidth(app, width) - 40) / 4,
                   std::move(submit), std::move(submitParam)) {}

void BackSubmit::disable() {
  disabled = true;
  lockRight(true);
}

void BackSubmit::enable() {
  disabled = false;
  lockRight(false);
}

// The arguments already run from left to right here. A width of 640 gives each button 300.
OkCancel::OkCancel(App& app, double width, Action cancel, Value cancelParam, Action ok, Value okParam)
    : TwoButtonBar(app, "closeBottomPanel", (barWidth(app, width) - 40) / 2, std::move(cancel),
                   std::move(cancelParam), "okBottomPanel", (barWidth(app, width) - 40) / 2, std::move(ok),
                   std::move(okParam)) {}

void OkCancel::disable() {
  locked = true;
  lockRight(true);
}

void OkCancel::enable() {
  locked = false;
  lockRight(false);
}

}  // namespace app
