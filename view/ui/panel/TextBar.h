#pragma once
// The coloured bar with one text that screens use as headers, footers and
// text buttons: `bg`, a faint bottom `line` and the `text` on top.
#include <memory>
#include <optional>
#include <string>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "main/Value.h"
#include "view/ui/text/Line.h"
#include "view/ui/text/Text.h"

namespace app {

class App;

class TextBar : public eng::Group {
 public:
  // width none: the text's width plus 10 on either side, kept for later
  // texts; height none: the text's height plus a third of it above and below.
  // left: absent centres the text; any value given (false too) left-aligns it.
  TextBar(App& app, std::optional<double> width, std::optional<double> height, const Value& text,
          const std::string& fontId = "cityHeader", const std::string& colorId = "panelBg", double radius = 0,
          std::optional<bool> left = std::nullopt);

  bool isCenter = true;

  // Replaces the text and redraws the bar.
  void setText(const Value& text);
  void bgAlpha(double a);
  void textAlpha(double a);

  eng::Rect& bg() const { return *bg_; }
  Line& line() const { return *line_; }
  Text& text() const { return *text_; }
  double barWidth() const { return w_ ? *w_ : 0; }

 private:
  void draw(const Value& text);
  App& app_;
  std::optional<double> w_, h_;
  std::string fontId_, colorId_;
  double radius_;
  double bgAlpha_ = 1, textAlpha_ = 1;
  eng::Rect* bg_ = nullptr;
  Line* line_ = nullptr;
  Text* text_ = nullptr;
};

}  // namespace app
