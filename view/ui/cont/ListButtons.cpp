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
  for (int i = 1; i <= count(); ++i) bars_[i - 1]->alpha = i == position ? 1 : 0.5;
  markDirty();
  if (!silent && onSelect_) onSelect_(position);
}

}  // namespace app
