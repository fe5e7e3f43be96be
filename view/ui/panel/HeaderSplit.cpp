/*
 * Keeps the background for the component's life but rebuilds the text line on every setText, so
 * the texts are found by name each time and the accessors answer null when there is no line.
 */
#include "view/ui/panel/HeaderSplit.h"

#include "run/App.h"
#include "view/ui/UiKit.h"
#include "view/ui/text/Text.h"

namespace app {

HeaderSplit::HeaderSplit(App& app, double width, double height, const Value& left, const Value& right,
                         const std::string& leftFont, const std::string& rightFont,
                         const std::string& colorId)
    : app_(app), w_(width), h_(height), leftFont_(leftFont), rightFont_(rightFont) {
  bg_ = &insert(std::make_unique<eng::Rect>(w_, h_), "bg");
  bg_->fill = uikit::colorPaint(app, colorId);
  setText(left, right);
}

eng::Group* HeaderSplit::txtG() const { return dynamic_cast<eng::Group*>(find("txtG")); }
Text* HeaderSplit::txt1() const { return txtG() ? dynamic_cast<Text*>(txtG()->find("txt1")) : nullptr; }
Text* HeaderSplit::txt2() const { return txtG() ? dynamic_cast<Text*>(txtG()->find("txt2")) : nullptr; }

// The new texts don't take over an alpha set on the old ones, so setAlpha1 and setAlpha2 have to
// be called again afterwards.
void HeaderSplit::setText(const Value& left, const Value& right) {
  if (auto* old = txtG()) removeChild(old);
  const double m = uikit::layoutOf(app_).getContentX();
  // Both texts get the same width: for a bar 1000 wide with margin 50 it is 800, so the left box
  // starts at 50 and the right one at 150.
  const double textW = w_ - (2 * m + w_ / 10);
  auto line = std::make_unique<eng::Group>();
  line->y = h_ / 2 + 10;
  auto& t1 = line->insert(std::make_unique<Text>(app_, left, textW, leftFont_, HAlign::Left), "txt1");
  t1.x = m;
  // The line's origin is the shared centre, so half the height upwards centres texts of different
  // heights on it.
  t1.y = -t1.height() / 2;
  auto& t2 = line->insert(std::make_unique<Text>(app_, right, textW, rightFont_, HAlign::Right), "txt2");
  t2.x = w_ - m - textW;  // its lines end at the right margin
  t2.y = -t2.height() / 2;
  insert(std::move(line), "txtG");
}

void HeaderSplit::setAlpha1(double alpha) {
  if (auto* t = txt1()) t->alpha = alpha;
  markDirty();
}

void HeaderSplit::setAlpha2(double alpha) {
  if (auto* t = txt2()) t->alpha = alpha;
  markDirty();
}

void HeaderSplit::setBgColor(const std::string& colorId) {
  bg_->fill = uikit::colorPaint(app_, colorId);
  markDirty();
}

}  // namespace app
