/*
 * Builds a bar from a background, a line and a text, and builds all three again whenever the text
 * changes. The sizes, alphas and style are kept in members so that a redraw looks the same. What
 * bg(), line() and text() refer to is replaced by setText, so fetch them again afterwards.
 */
#include "view/ui/panel/TextBar.h"

#include "run/App.h"
#include "view/ui/UiKit.h"

namespace app {

TextBar::TextBar(App& app, std::optional<double> width, std::optional<double> height, const Value& text,
                 const std::string& fontId, const std::string& colorId, double radius, std::optional<bool> left)
    : isCenter(!left.has_value()), app_(app), fontId_(fontId), colorId_(colorId), radius_(radius) {
  // Zero or a negative size counts as not given, and the text decides instead.
  if (width && *width > 0) w_ = width;
  if (height && *height > 0) h_ = height;
  draw(text);
}

void TextBar::draw(const Value& value) {
  if (text_) removeChild(text_);
  if (line_) removeChild(line_);
  if (bg_) removeChild(bg_);
  const HAlign align = isCenter ? HAlign::Center : HAlign::Left;
  auto t = std::make_unique<Text>(app_, value, w_ ? std::optional<double>(*w_ - 20) : std::nullopt, fontId_, align);
  if (!w_) w_ = t->width() + 20;  // kept for later texts
  const double th = t->height();
  // Unlike the width, a measured height is not kept: it follows each new text, 50 for a text 30
  // high.
  const double h = h_ ? *h_ : th + 2 * th / 3;

  auto bg = std::make_unique<eng::Rect>(*w_, h, radius_);
  bg->fill = uikit::colorPaint(app_, colorId_);
  bg->alpha = bgAlpha_;
  bg_ = &insert(std::move(bg), "bg");

  auto ln = std::make_unique<Line>(app_, *w_, "white", 2);
  ln->y = h - 2;
  ln->alpha = 0.01;
  line_ = &insert(std::move(ln), "line");

  t->x = isCenter ? (*w_ - t->width()) / 2 : 10;
  t->y = (h - th) / 2 + 10;
  t->alpha = textAlpha_;
  text_ = &insert(std::move(t), "text");
}

void TextBar::setText(const Value& text) { draw(text); }

void TextBar::bgAlpha(double a) {
  bgAlpha_ = a;
  bg_->alpha = a;
  markDirty();
}

void TextBar::textAlpha(double a) {
  textAlpha_ = a;
  text_->alpha = a;
  markDirty();
}

}  // namespace app
