/*
 * Builds a modal picker for one element and a piece count, and hands both back in a changed copy
 * of the entry it was opened with. Taps on the list go through pick, the stepper feeds setCount,
 * and ok joins the two results. The constructor fills the button list and the OK pointer before it
 * calls pick, because pick works on both. OK stays disabled until a pick matches a listed element.
 */
#include "view/screens/rental/LayerRecEdit.h"

#include <algorithm>

#include "model/rental/State.h"
#include "view/screens/rental/RentalKit.h"
#include "engine/core/Lifetime.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/Button.h"
#include "view/ui/cont/ScrollBox.h"
#include "view/ui/cont/Stepper.h"
#include "view/ui/panel/TextBar.h"

namespace app::rental {

LayerRecEdit::LayerRecEdit(App& app, State& rental, ItemEntry entry, std::string mode, double,
                           const std::string& colorId, OnDone onDone)
    : ModalLayer(app, "LayerRecEdit"), entry_(entry), mode_(std::move(mode)), onDone_(std::move(onDone)) {
  const Layout L = uikit::layoutOf(app);
  makeBg(app, *this, boxW, boxH, colorId, 1);
  auto& header = insert(std::make_unique<TextBar>(app, boxW, 120, Value("Выберите элемент и кол-во"),
                                                  "mainHeader", "mainHeaderBgColor"),
                        "header");
  // The header font is the brand colour of the bar itself: white reads.
  header.text().colorMe("white");
  // The band carries the stepper between the list and the bottom bar. If buttomBottomH were 200,
  // the band would be 260 high and the list would end at boxH - 460, just where the band starts.
  const double band = 1.3 * buttomBottomH;
  auto& list = insert(std::make_unique<ScrollBox>(app, boxW, boxH - 120 - band - buttomBottomH), "list");
  list.y = 120;
  const auto& lesa = rental.LESA();
  for (const auto& e : lesa) {
    auto* b = list.add(
        std::make_unique<Button>(
            app, Value(e.name), 0.98 * boxW, 160, "buttonListSmall",
            eng::live(this, [](LayerRecEdit& l, const Value& id) { l.pick(id.get<long long>()); }), Value(e.id)),
        "el" + std::to_string(e.id), true, 2);
    buttons_.push_back(b);
  }
  list.ok();
  auto& bandRect = insert(makeRect(boxW, band), "band");
  bandRect.fill = uikit::colorPaint(app, "black");
  bandRect.alpha = 0.4;
  bandRect.y = boxH - buttomBottomH - band;
  // A count outside the stepper's range is pulled in before it is shown: 0 becomes 1 and 250
  // becomes 100. ok returns the corrected count even if the stepper is never touched.
  count_ = std::clamp<long long>(entry.count, 1, 100);
  auto& stepper =
      insert(std::make_unique<Stepper>(
                 app, L.getContentW(), 120, static_cast<int>(count_), 100,
                 eng::live(this, [](LayerRecEdit& l, double v) { l.setCount(static_cast<long long>(v)); })),
             "stepper");
  stepper.x = L.getContentX();
  stepper.y = bandRect.y + (band - 120) / 2;
  auto& bar =
      bottomBar(app, *this,
                {{"Отменить", 0.5, "namazDone",
                  eng::live(this, [](LayerRecEdit& l, const Value&) { l.cancelEdit(); }), "bCancel"},
                 {"ОК", 0.5, "namazDone", eng::live(this, [](LayerRecEdit& l, const Value&) { l.ok(); }), "bOk"}});
  bOk_ = dynamic_cast<Button*>(bar.find("bOk"));
  if (bOk_) bOk_->disable();
  pick(entry.id);
  fadeIn(500);
}

void LayerRecEdit::setCount(long long n) { count_ = std::clamp<long long>(n, 1, 100); }

void LayerRecEdit::pick(long long id) {
  if (isClosing()) return;
  bool found = false;
  for (auto* b : buttons_) {
    const bool me = b->param == id;
    found = found || me;
    b->alpha = me ? 1 : 0.5;
  }
  // An id that no button carries changes neither picked_ nor the state of OK.
  if (!found) {
    for (auto* b : buttons_) b->alpha = 0.5;
    return;
  }
  picked_ = id;
  if (bOk_) bOk_->enable();
}

void LayerRecEdit::ok() {
  // 0 in picked_ stands for "nothing picked yet", so an element with id 0 could not be handed
  // back.
  if (isClosing() || picked_ == 0) return;
  ItemEntry e = entry_;
  e.id = picked_;
  e.count = count_;
  auto cb = onDone_;
  std::string mode = mode_;
  // The callback works on copies of the mode and entry, so it needs no member of the layer once
  // the fade has ended.
  close(500, [cb, mode, e] {
    if (cb) cb(mode, e);
  });
}

void LayerRecEdit::cancelEdit() { close(500, nullptr); }

}  // namespace app::rental
