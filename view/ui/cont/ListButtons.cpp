#include "view/ui/cont/ListButtons.h"

#include "run/App.h"
#include "main/DisplayHelpers.h"
#include "view/ui/panel/TextBar.h"

namespace app {

ListButtons::ListButtons(App& app, double width, double height, const std::vector<std::string>& labels,
                         std::function<void(int)> onSelect, std::optional<double> rowHeight,
                         const std::string& fontId, const std::string& colorId)
    : onSelect_(std::move(onSelect)) {
  const int n = static_cast<int>(labels.size());
  if (rowHeight) height = n * *rowHeight;
  bg_ = &insert(std::make_unique<eng::Rect>(width, height), "listBg");
  bg_->alpha = 0.01;
  if (n == 0) return;  // no labels: no bars (and no division by their number)
  // Each bar has 10 above it and the last ends at the bottom: 3 labels at rowHeight 50 give height
  // 150 and bars of 40 at y 10, 60 and 110.
  const double barH = (height - 10.0 * n) / n;
  for (int i = 1; i <= n; ++i) {
    auto& b = insert(std::make_unique<TextBar>(app, width, barH, labels[i - 1], fontId, colorId, 16),
                     "but" + std::to_string(i));
    b.y = 10 + (i - 1) * (barH + 10);
    setButton(
        b, [this](int pos) { setRadio(pos); }, i);
    bars_.push_back(&b);
  }
}

TextBar* ListButtons::bar(int position) const {
  return position >= 1 && position <= count() ? bars_[position - 1] : nullptr;
}

void ListButtons::setRadio(int position, bool silent) {
  // An unpicked bar pales its plate only, and no further than its white label
  // still reads on a white page: faded as a whole (or paler), the label would
  // fade with it and could not be read to be picked.
  constexpr double kUnpicked = 0.7;
  for (int i = 1; i <= count(); ++i) bars_[i - 1]->bgAlpha(i == position ? 1 : kUnpicked);
  markDirty();
  if (!silent && onSelect_) onSelect_(position);
}

}  // namespace app
