/*
 * Keeps the dots in a child row that build() replaces as a whole, so the row and its dots are
 * looked up by name instead of being held as pointers. Scale carries the marking: setMarker writes
 * it outright and makeSiders multiplies what is there.
 */
#include "view/ui/panel/Dots.h"

#include "run/App.h"
#include "view/ui/UiKit.h"

namespace app {

Dots::Dots(App& app, int n, double size, double alpha, const std::string& colorId)
    : count(n), app_(app), size_(size), alpha_(alpha), colorId_(colorId) {
  if (count > 0) build();
}

eng::Group* Dots::cont() const { return dynamic_cast<eng::Group*>(find("cont")); }

eng::Circle* Dots::dot(int index) const {
  auto* c = cont();
  return c ? dynamic_cast<eng::Circle*>(c->find("dot" + std::to_string(index))) : nullptr;
}

void Dots::build() {
  // The old row goes first, so that the name "cont" belongs to one row only.
  if (auto* old = cont()) removeChild(old);
  auto row = std::make_unique<eng::Group>();
  const double step = 2.5 * size_;
  for (int i = 1; i <= count; ++i) {
    auto& d = row->insert(std::make_unique<eng::Circle>(size_ / 2), "dot" + std::to_string(i));
    d.fill = uikit::colorPaint(app_, colorId_);
    d.x = (i - 1) * step;
  }
  // Centred on the origin: the row spans from the first dot's left edge to the last one's right edge.
  const double rowW = (count - 1) * step + size_;
  // Three dots of size 20 have step 50 and row width 120, so the row starts at -50 and the dots'
  // centres fall at -50, 0 and 50.
  row->x = -rowW / 2 + size_ / 2;
  row->alpha = alpha_;
  insert(std::move(row), "cont");
}

void Dots::setMarker(int index, double scale) {
  curMarker = index;
  // An index outside 1 to count leaves every dot at scale 1.
  for (int i = 1; i <= count; ++i)
    if (auto* d = dot(i)) d->xScale = d->yScale = (i == index ? scale : 1);
  markDirty();
}

// Call it after setMarker, which would overwrite the factor; repeated calls compound.
void Dots::makeSiders(double scale) {
  isSiders = true;
  for (int i : {1, count}) {
    if (auto* d = dot(i)) {
      d->xScale *= scale;
      d->yScale *= scale;
    }
    if (count == 1) break;  // one dot is both ends: enlarged once
  }
  markDirty();
}

void Dots::setCount(int n, int selected) {
  if (n <= 0) return;
  count = n;
  build();
  setMarker(selected);
}

}  // namespace app
