/*
 * Lays out rows of two texts from top to bottom, all in the constructor. A first pass builds the
 * right texts to find their column's width; a second fits each left text into what remains and
 * inserts the row's background before its texts, so that it is drawn behind them.
 */
#include "view/ui/panel/Table.h"

#include <algorithm>

#include "run/App.h"
#include "view/ui/UiKit.h"
#include "view/ui/text/Line.h"
#include "view/ui/text/Text.h"

namespace app {

Table::Table(App& app, double width, const std::vector<Row>& rows, double rowGap, const std::string& fontId,
             const std::string& rowColorId, double rowAlpha, double colGap, double vMargin) {
  // The right texts first, on one line each: their widest sets the column.
  std::vector<std::unique_ptr<Text>> rights;
  for (const auto& r : rows) {
    rights.push_back(
        std::make_unique<Text>(app, r.second, std::nullopt, fontId, HAlign::Left, "", std::nullopt, true));
    rightColumn = std::max(rightColumn, rights.back()->width());
  }
  double top = vMargin;
  for (size_t i = 0; i < rows.size(); ++i) {
    const std::string n = std::to_string(i + 1);
    // A word wider than the column (a large text grade) shrinks the text
    // rather than breaking inside itself.
    const double colW = width - (rightColumn + colGap);
    double widest = 0;
    // The added space ends the last word, so the loop measures that one too.
    std::string word, all = toText(rows[i].first) + " ";
    for (char c : all)
      if (c == ' ' || c == '\n') {
        if (!word.empty()) widest = std::max(widest, Text(app, Value(word), std::nullopt, fontId).width());
        word.clear();
      } else {
        word += c;
      }
    // With a widest word of 200 and a column of 150, fit is 0.75: the text is laid out 200 wide
    // and shown 150 wide.
    const double fit = widest > colW ? colW / widest : 1;
    auto left = std::make_unique<Text>(app, rows[i].first, colW / fit, fontId);
    left->xScale = left->yScale = fit;
    auto& right = *rights[i];
    const double rowH = std::max(fit * left->height(), right.height());

    auto& bg = insert(std::make_unique<eng::Rect>(width, rowH + 2 * vMargin), "bg_" + n);
    bg.fill = uikit::colorPaint(app, rowColorId);
    bg.alpha = rowAlpha;
    bg.y = top - vMargin;

    auto& l = insert(std::move(left), "col1_" + n);
    l.y = top;
    auto& r = insert(std::move(rights[i]), "col2_" + n);
    r.x = width - r.width();
    r.y = top;

    auto& div = insert(std::make_unique<Line>(app, bg.height(), "white", 2), "div_" + n);
    div.alpha = 0.2;
    div.rotation = 90;
    // Placed from this row's own right text, not from rightColumn.
    div.x = r.x - colGap;
    div.y = bg.y;

    // With rowH 30, vMargin 5 and rowGap 2, the next row starts 42 lower.
    top += rowH + 2 * vMargin + rowGap;
  }
}

}  // namespace app
