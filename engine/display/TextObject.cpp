/*
 * Holds a text style and measures it lazily: setters drop the cached size, and the next measured()
 * call refills it from the installed measurer or the estimate.
 */
#include "engine/display/TextObject.h"

#include <algorithm>
#include <sstream>

namespace eng {
namespace {
TextMeasurer* g_measurer = nullptr;

// Without a renderer: 0.55 em a letter, 1.2 em a line. Enough for tree tests.
TextSize estimate(const TextStyle& s) {
  std::istringstream in(s.text);
  std::string line;
  double w = 0;
  int lines = 0;
  while (std::getline(in, line)) {
    size_t letters = 0;
    // UTF-8 continuation bytes (10xxxxxx) are skipped, so a multi-byte character counts once.
    for (unsigned char ch : line)
      if ((ch & 0xC0) != 0x80) ++letters;
    double lw = letters * s.size * 0.55;
    if (s.wrapWidth > 0 && lw > s.wrapWidth) {
      // 20 letters at size 20 are 220 wide; with a wrap width of 100 this adds 2 lines and the
      // increment below a third, giving a height of 72.
      lines += static_cast<int>(lw / s.wrapWidth);
      lw = s.wrapWidth;
    }
    w = std::max(w, lw);
    ++lines;
  }
  return {w, std::max(1, lines) * s.size * 1.2};
}
}  // namespace

void TextMeasurer::install(TextMeasurer* m) { g_measurer = m; }
TextMeasurer* TextMeasurer::installed() { return g_measurer; }

void TextObject::changed() {
  measuredValid_ = false;
  markDirty();
}
void TextObject::setText(std::string t) {
  // Equal text keeps the cached size and avoids a redraw.
  if (t == style_.text) return;
  style_.text = std::move(t);
  changed();
}
void TextObject::setFace(std::string f) {
  style_.face = std::move(f);
  changed();
}
void TextObject::setSize(double s) {
  style_.size = s;
  changed();
}
void TextObject::setWrapWidth(double w) {
  style_.wrapWidth = w;
  changed();
}
void TextObject::setAlign(TextAlign a) {
  style_.align = a;
  changed();
}

TextSize TextObject::measured() const {
  if (!measuredValid_) {
    measured_ = g_measurer ? g_measurer->measure(style_) : estimate(style_);
    measuredValid_ = true;
  }
  return measured_;
}

double TextObject::width() const { return style_.wrapWidth > 0 ? style_.wrapWidth : measured().width; }
double TextObject::height() const { return measured().height; }

}  // namespace eng
