/*
 * Stacks one button per entry, each carrying its own {header, text} record to the shared action.
 * The optional first action gets a numbered label instead.
 */
#include "view/ui/cont/Lines.h"

#include "run/App.h"
#include "view/ui/button/Button.h"

namespace app {

Lines::Lines(App& app, double width, std::vector<LineSplitHeader> entries, Action action,
             const std::string& styleId, double gap, Action preAction)
    : boxW(width), list(std::move(entries)), func(action ? std::move(action) : [](const Value&) {}) {
  group_ = &insert(std::make_unique<eng::Group>(), "listGroup");
  double y = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    const Value rec = {{"header", list[i].text}, {"text", list[i].textFull}};
    Action pre;
    Value preParam;
    if (preAction) {
      pre = preAction;
      // The first entry, headed "Intro", gives "1) Intro".
      preParam = std::to_string(i + 1) + ") " + list[i].text;
    }
    auto& b = group_->insert(
        std::make_unique<Button>(app, list[i].text, width, std::nullopt, styleId, func, rec, pre, preParam),
        "rec" + std::to_string(i + 1));
    b.y = y;
    // Each button's own height sets the next one's place, so buttons of different heights do not
    // overlap.
    y += b.buttonHeight() + gap;
  }
}

}  // namespace app
