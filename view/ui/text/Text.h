#pragma once
// A styled text block: font, size and colour from a theme font style; "$"
// splits it into stacked lines (label1, label2, ... under the child `label`),
// "^" breaks a line inside one text object.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "engine/display/Group.h"
#include "main/Theme.h"
#include "main/Value.h"

namespace app {

class App;

// How lines sit within the wrap width: true -> Center, "right" -> Right, else Left.
enum class HAlign { Left, Center, Right };
// The documented alignment argument (true, "right", anything else) as an HAlign.
HAlign alignFrom(const Value& v);

class Text : public eng::Group {
 public:
  // txt: any value (numbers by their shortest text); width: wrap width, none
  // (or <= 0) for no wrapping; fontId: a theme FontStyle; colorId: a theme
  // colour that replaces the style's; limit: bytes kept of each line before
  // "..." (a letter the cut would split is dropped whole); oneLine: never wrap.
  Text(App& app, const Value& txt, std::optional<double> width = std::nullopt,
       const std::string& fontId = "default", HAlign align = HAlign::Left, const std::string& colorId = "",
       std::optional<size_t> limit = std::nullopt, bool oneLine = false);

  const std::string type = "Text";
  std::string txt;                // the text shown
  std::optional<double> boxW;       // the wrap width given
  double size = 0, sizeBase = 0;  // the style's font size
  std::string face;               // empty: the system font
  HAlign isCenter = HAlign::Left;
  Color color{0, 0, 0, 1};        // the named colour, else the style's
  std::string allowResize;        // "true" follows the text-size grade
  std::string fontId;
  std::optional<size_t> limit;
  bool oneLine = false;

  // Replaces the text and redraws it in the Text's colour.
  void updateTxt(const Value& t);
  // Redraws the same text, in the theme colour given, else in `color`.
  void updateText(const std::string& colorId = "");
  void colorMe(const std::string& colorId) { updateText(colorId); }
  const std::string& getText() const { return txt; }
  void updateSize() {}

  // The group of lines for a text (see the class comment); colorId empty: `color`.
  std::unique_ptr<eng::Group> makeText(const std::string& text, std::optional<double> width, HAlign align,
                                       const std::string& colorId = "") const;

  // The `label` group now shown.
  eng::Group* label() const;

 private:
  void redraw(const std::string& colorId);
  App& app_;
};

}  // namespace app
