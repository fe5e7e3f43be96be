/*
 * Stacks one row per line that splitLines() returns, each starting 10 below the end of the one
 * before.
 */
#include "view/ui/cont/TextList.h"

#include "run/App.h"
#include "main/Texts.h"
#include "view/ui/text/Text.h"

namespace app {

TextList::TextList(App& app, const std::string& text, double width, const std::string& fontId) {
  double y = 0;
  int n = 0;
  for (const auto& line : splitLines(text)) {
    auto row = std::make_unique<eng::Group>();
    auto& bull = row->insert(
        std::make_unique<Text>(app, "•", std::nullopt, fontId, HAlign::Left, "", std::nullopt, true), "bull");
    auto& t = row->insert(std::make_unique<Text>(app, line, width, fontId), "text");
    t.x = bull.width() + 20;
    row->y = y;
    // The height is read once the text is in the row, so a wrapped line pushes the next row down.
    y += row->height() + 10;
    insert(std::move(row), "rec" + std::to_string(++n));
  }
}

}  // namespace app
