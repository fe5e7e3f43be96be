#pragma once
// A two-column table of texts: the left texts wrap, the right column is as
// wide as its widest text. Row i has its background `bg_i`, texts `col1_i`
// and `col2_i` and an upright divider `div_i` before the right text.
#include <string>
#include <utility>
#include <vector>

#include "engine/display/Group.h"
#include "main/Value.h"

namespace app {

class App;

class Table : public eng::Group {
 public:
  using Row = std::pair<Value, Value>;  // the left and the right text

  // rowGap: between row backgrounds; colGap: between the left column and the
  // right texts; vMargin: above and below each row's texts, inside its background.
  Table(App& app, double width, const std::vector<Row>& rows, double rowGap = 2,
        const std::string& fontId = "tableText", const std::string& rowColorId = "tableRecBg",
        double rowAlpha = 0.2, double colGap = 0, double vMargin = 0);

  double rightColumn = 0;  // the widest right text
};

}  // namespace app
