/*
 * Shows the elements of an order's sets as lists laid side by side on one strip, and moves the
 * strip so that one set fills the box. A tap on a row opens the count dialog, whose result is
 * written straight into the shared order, then into the row and the header. Closing hands back
 * that same order, so there is no separate step that commits or drops the edits. Set numbers run
 * from 1 and entry positions from 0 throughout.
 */
#include "view/screens/rental/LayerSetElements.h"

#include "engine/anim/Easing.h"
#include "engine/host/Runtime.h"
#include "run/App.h"
#include "model/rental/State.h"
#include "engine/core/Lifetime.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/Button2.h"
#include "view/ui/cont/ScrollBox.h"
#include "view/ui/layer/LayerCountEdit.h"
#include "view/ui/panel/SideButtons.h"
#include "view/ui/panel/TextBar.h"

namespace app::rental {
namespace {
constexpr double kHeaderH = 150;
}

// Adds up the pieces, not the entries: a 2 by 2 set with entries of 4, 4 and 8 pieces gives "2 х 2
// (16эл)".
std::string LayerSetElements::headerText(const RentalSet& s) {
  long long pieces = 0;
  for (const auto& e : s.items) pieces += e.count;
  return std::to_string(s.hCount) + " х " + std::to_string(s.wCount) + " (" + std::to_string(pieces) + "эл)";
}

LayerSetElements::LayerSetElements(App& app, State& rental, std::shared_ptr<RentalOrder> order, size_t first,
                                   OnClose onClose)
    : RentalLayer(app, "LayerSetElements", nullptr), rental_(rental), order_(std::move(order)) {
  // The base is built with no callback because the order is stored only after it. The closure
  // holds its own share of the order, so it can hand it back without touching the layer.
  onClose_ = [o = order_, onClose] {
    if (onClose) onClose(o);
  };
  const Layout L = uikit::layoutOf(app);
  makeBg(app, *this, boxW, boxH, "white", 1);
  const size_t n = order_->sets.size();
  // An order without sets leaves cur_ at 0, which writeHeader takes as "no set". Otherwise first
  // is forced into 1 to n: with 3 sets, 0 opens set 1 and 7 opens set 3.
  cur_ = n == 0 ? 0 : std::clamp<size_t>(first, 1, n);

  // The lists side by side on a strip that slides the chosen one into view.
  strip_ = &insert(std::make_unique<eng::Group>(), "strip");
  strip_->y = kHeaderH;
  for (size_t s = 0; s < n; ++s) {
    auto& list = strip_->insert(std::make_unique<ScrollBox>(app, boxW, boxH - kHeaderH - buttomBottomH),
                                "list" + std::to_string(s + 1));
    list.x = static_cast<double>(s) * boxW;
    auto& items = order_->sets[s].items;
    for (size_t i = 0; i < items.size(); ++i) {
      // Row ids are renumbered from the entry's position and repeat in every list, so a row is
      // found only by set and position together. They overwrite whatever recId the order came
      // with.
      items[i].recId = "rec" + std::to_string(i + 1);
      auto tap = eng::live(this, [set = s + 1, i](LayerSetElements& l, const Value&) { l.editCount(set, i); });
      list.add(elementRow(app, rental, items[i], L.getContentW(), tap), *items[i].recId, true, 20);
    }
    list.ok();
    lists_.push_back(&list);
  }
  // The opening set is placed without a slide: for set 3 the strip starts at -2 * boxW, which
  // brings the list at x = 2 * boxW to 0.
  if (cur_ > 0) strip_->x = -static_cast<double>(cur_ - 1) * boxW;

  header_ = &insert(
      std::make_unique<TextBar>(app, boxW, kHeaderH, Value(""), "subHeaderBig", "mainHeaderBgColor"), "header");
  if (n > 1) {
    sides_ = &insert(
        std::make_unique<SideButtons>(
            app, boxW, kHeaderH, static_cast<int>(cur_), static_cast<int>(n),
            eng::live(this, [](LayerSetElements& l, int i) { l.show(static_cast<size_t>(i)); }), "backBtnBright"),
        "sides");
  }
  writeHeader();
  bottomBar(
      app, *this,
      {{"ОК", 1, "backBtn2", eng::live(this, [](LayerSetElements& l, const Value&) { l.remove(); }), "bOk"}});
}

ScrollBox* LayerSetElements::list(size_t set) const {
  return set >= 1 && set <= lists_.size() ? lists_[set - 1] : nullptr;
}

void LayerSetElements::writeHeader() {
  if (cur_ >= 1 && cur_ <= order_->sets.size()) header_->setText(Value(headerText(order_->sets[cur_ - 1])));
}

// An index outside the built lists is ignored. cur_ changes before the slide has finished, so the
// header names the new set at once.
void LayerSetElements::show(size_t index) {
  if (isClosing() || index < 1 || index > lists_.size()) return;
  cur_ = index;
  eng::TweenSpec s;
  s.set(eng::Prop::X, -static_cast<double>(index - 1) * boxW);
  s.time = 500;
  s.easing = eng::easing::outQuad;
  slide_ = app_.rt.tweens.to(*strip_, s);
  writeHeader();
}

void LayerSetElements::editCount(size_t set, size_t pos) {
  if (isClosing() || set < 1 || set > order_->sets.size() || pos >= order_->sets[set - 1].items.size())
    return;
  const ItemEntry& e = order_->sets[set - 1].items[pos];
  Value record = Value::object();
  record["count"] = e.count;
  // The dialog changes the entry it was opened on, whatever other entry shares its id.
  openLayer<LayerCountEdit>(
      app_, record, 1, "black",
      eng::live(this,
           [set, pos](LayerSetElements& l, const Value& rec, const Value&) {
             // The position is checked again because the order is shared and may have changed
             // while the dialog was open.
             if (set > l.order_->sets.size() || pos >= l.order_->sets[set - 1].items.size()) return;
             auto& entry = l.order_->sets[set - 1].items[pos];
             entry.count =
                 wholeOf(rec.is_object() && rec.contains("count") ? rec["count"] : Value(), entry.count);
             if (auto* list = l.list(set))
               if (auto* row = dynamic_cast<Button2*>(list->getById("rec" + std::to_string(pos + 1)))) {
                 row->count(Value(entry.count));
                 row->blink();
               }
             l.writeHeader();
           }),
      Value("rec" + std::to_string(pos + 1)));
}

}  // namespace app::rental
