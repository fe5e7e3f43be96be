#pragma once
// A radio column of text bars: `listBg` under the bars "but1", "but2", ...
// A tap marks its bar (its plate at alpha 1, the others' at 0.7,
// every label at 1) and reports its position.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"

namespace app {

class App;
class TextBar;

class ListButtons : public eng::Group {
 public:
  // rowHeight: when given, the height becomes the number of labels times it.
  ListButtons(App& app, double width, double height, const std::vector<std::string>& labels,
              std::function<void(int)> onSelect, std::optional<double> rowHeight = std::nullopt,
              const std::string& fontId = "mainHeader",
              const std::string& colorId = "mainHeaderBgColorBasket");

  // Marks the bar at the position (from 1); silent: no report.
  void setRadio(int position, bool silent = false);

  eng::Rect& listBg() const { return *bg_; }
  TextBar* bar(int position) const;
  int count() const { return static_cast<int>(bars_.size()); }

 private:
  std::function<void(int)> onSelect_;
  eng::Rect* bg_;
  std::vector<TextBar*> bars_;
};

}  // namespace app
