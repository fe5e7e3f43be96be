/*
 * Lays pictures out from left to right and makes each a button that calls mark with its position.
 * mark tweens the whole row and then reports the chosen id. Picture names and ids_ share one
 * numbering, so "img3" belongs to ids_[2].
 */
#include "view/ui/cont/RadioRow.h"

#include "engine/host/Runtime.h"
#include "run/App.h"
#include "main/DisplayHelpers.h"
#include "view/ui/UiKit.h"

namespace app {

RadioRow::RadioRow(App& app, const std::vector<Item>& items, std::function<void(const Value&)> onSelect)
    : app_(app), onSelect_(std::move(onSelect)) {
  double x = 0;
  int n = 0;
  for (const auto& item : items) {
    auto pic = uikit::pictureOrBlank(app, item.img);
    if (!pic) pic = std::make_unique<eng::Picture>(nullptr);
    auto& p = insert(std::move(pic), "img" + std::to_string(++n));
    p.anchorX = p.anchorY = 0.5;
    // With pictures 60 and 40 wide the centres land at 30 and 100: the second one's left edge is
    // 60 + 20 = 80.
    p.x = x + p.width() / 2;
    p.y = p.height() / 2;  // centre-anchored, its top at 0
    x += p.width() + 20;
    ids_.push_back(item.id);
    setButton(
        p, [this](int pos) { mark(pos); }, n);
  }
}

eng::DisplayObject* RadioRow::img(int position) const { return find("img" + std::to_string(position)); }

// A position outside the row, such as 0, dims every picture and reports nothing. The pictures must
// still be children under their names, as img(i) is dereferenced.
void RadioRow::mark(int position) {
  tweens_.clear();
  for (int i = 1; i <= static_cast<int>(ids_.size()); ++i) {
    eng::TweenSpec s;
    const bool on = i == position;
    s.set(eng::Prop::XScale, on ? 1.1 : 0.9)
        .set(eng::Prop::YScale, on ? 1.1 : 0.9)
        .set(eng::Prop::Alpha, on ? 1 : 0.3);
    s.time = 200;
    tweens_.push_back(app_.rt.tweens.to(*img(i), s));
  }
  if (onSelect_ && position >= 1 && position <= static_cast<int>(ids_.size())) onSelect_(ids_[position - 1]);
}

}  // namespace app
