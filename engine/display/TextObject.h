#pragma once
#include <string>

#include "engine/display/DisplayObject.h"

namespace eng {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
  std::string text;
  std::string face;   // font family; empty = the system face
  bool bold = false;  // also taken from a face name ending in "Bold"
  double size = 20;
  double wrapWidth = 0;  // 0 = no wrapping; "\n" always breaks
  TextAlign align = TextAlign::Left;
  bool operator==(const TextStyle&) const = default;
};

struct TextSize {
  double width = 0, height = 0;
};

// Measures text the way the renderer will draw it. The renderer installs one;
// without it a rough estimate stands in (engine tests that draw nothing).
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  virtual TextSize measure(const TextStyle& style) = 0;
  static void install(TextMeasurer* m);  // not owned
  static TextMeasurer* installed();
};

// A text block. With a wrap width its width is that width, else the measured one.
class TextObject : public DisplayObject {
 public:
  explicit TextObject(TextStyle style) : style_(std::move(style)) {}

  const TextStyle& style() const { return style_; }
  const std::string& text() const { return style_.text; }
  void setText(std::string t);
  void setFace(std::string face);
  void setSize(double size);
  void setWrapWidth(double w);
  void setAlign(TextAlign a);

  Paint fill = Paint::solid({0, 0, 0, 1});

  double width() const override;
  double height() const override;
  TextSize measured() const;

 private:
  void changed();
  TextStyle style_;
  mutable bool measuredValid_ = false;
  mutable TextSize measured_;
};

}  // namespace eng
