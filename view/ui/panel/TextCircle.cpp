/*
 * Puts a text over a filled circle and lets the text and the circle's colour change later. The
 * constructor and setText both end in placeText, because the text's y depends on its height.
 */
#include "view/ui/panel/TextCircle.h"

#include "run/App.h"
#include "view/ui/UiKit.h"
#include "view/ui/text/Text.h"

namespace app {
namespace {

// Booleans and null are caught here because alignFrom would turn false and null into left. A
// string other than "right" still ends up left.
HAlign circleAlign(const Value& v) {
  if (v.is_boolean()) return HAlign::Center;  // true, and false too
  return v.is_string() && v.get<std::string>() == "right" ? HAlign::Right
         : v.is_null()                                    ? HAlign::Center
                                                          : alignFrom(v);
}

}  // namespace

TextCircle::TextCircle(App& app, double radius, const Value& text, const std::string& fontId,
                       const std::string& colorId, const Value& align)
    : app_(app), r_(radius) {
  bg_ = &insert(std::make_unique<eng::Circle>(radius), "bg");
  bg_->x = bg_->y = radius;
  bg_->fill = uikit::colorPaint(app, colorId);
  txt_ = &insert(std::make_unique<Text>(app, text, radius / 2, fontId, circleAlign(align)), "txt");
  placeText();
}

void TextCircle::placeText() {
  txt_->x = r_ / 2;
  // Radius 40 and a text 20 high give y = 22.
  txt_->y = r_ / 2 + txt_->height() / 10;
  markDirty();
}

void TextCircle::setBgColor(const std::string& colorId) {
  bg_->fill = uikit::colorPaint(app_, colorId);
  markDirty();
}

void TextCircle::setText(const Value& text) {
  txt_->updateTxt(text);
  placeText();
}

}  // namespace app
