/*
 * Lets the user set the days and the total of an estimate, with a helper that multiplies the day
 * rent by the days. The helper only fills the total field; nothing leaves the layer until OK or
 * cancel closes it. Both ways end in the same callback with a result that the constructor has
 * filled in advance, and OK overlays it with the typed values.
 */
#include "view/screens/rental/LayerOrderPrice.h"

#include "run/App.h"
#include "model/rental/State.h"
#include "view/screens/rental/RentalKit.h"
#include "engine/core/Lifetime.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/Button.h"
#include "view/ui/cont/FormField.h"

namespace app::rental {
namespace {

enum { DAYRENT, DAYS, TOTAL };

// Accepts a decimal comma as well as a point: "12,5" is parsed as "12.5". The text is taken by
// value, so the caller's copy stays unchanged.
std::optional<double> typedNumber(std::string t) {
  for (auto& c : t)
    if (c == ',') c = '.';
  return parseNumber(t);
}

}  // namespace

LayerOrderPrice::LayerOrderPrice(App& app, State& rental, std::shared_ptr<RentalEstimate> estimate,
                                 double alpha, const std::string& colorId,
                                 std::function<void(const PriceResult&)> onDone)
    : RentalLayer(app, "LayerOrderPrice", nullptr), est_(std::move(estimate)), onDone_(std::move(onDone)) {
  const Layout L = uikit::layoutOf(app);
  const double cw = L.getContentW(), x0 = L.getContentX();
  result_.days = est_->days;
  result_.userPrice = est_->userPrice;
  // The piece count and rent come from the items as they are now, not from the price kept in the
  // estimate.
  auto c = countItems(est_->items, rental.LESA());
  result_.count = static_cast<double>(c.pieces);
  result_.price = c.rent;
  makeBg(app, *this, boxW, boxH, colorId, alpha);
  double y = 30;
  // Each call places one field at y and moves y on by 120, so the order of the calls is the
  // layout: day rent at 30, days at 150, the button at 270 and the total at 440.
  auto row = [&](int slot, const char* caption, double value, const char* name) -> FormField& {
    auto& f = insert(std::make_unique<FormField>(app, cw, nullptr, "decimal", "left", caption, true),
                     std::string("f_") + name);
    f.setText(numberText(value));
    if (auto* n = f.field()) n->fieldName = name;
    f.x = x0;
    f.y = y;
    fields_[slot] = &f;
    y += 100 + 20;
    return f;
  };
  row(DAYRENT, "День аренды,р.", est_->price, "dayRent");
  row(DAYS, "Итого дней", est_->days, "days");
  auto& calc =
      insert(std::make_unique<Button>(app, Value("Рассчитать"), cw, 150, "buttonCount",
                                      eng::live(this, [](LayerOrderPrice& l, const Value&) { l.calculate(); })),
             "bCalc");
  calc.x = x0;
  calc.y = y;
  y += 150 + 20;
  row(TOTAL, "Итого аренда,р.", est_->userPrice, "total");
  // Hidden while there is no total of the user's.
  fields_[TOTAL]->isVisible = est_->userPrice != est_->price;
  bottomBar(
      app, *this,
      {{"Отмена", 0.5, "backBtn", eng::live(this, [](LayerOrderPrice& l, const Value&) { l.cancelPrice(); }),
        "bCancel"},
       {"OK", 0.5, "backBtnActive", eng::live(this, [](LayerOrderPrice& l, const Value&) { l.ok(); }), "bOk"}});
}

std::string LayerOrderPrice::text(int i) const { return fields_[i] ? fields_[i]->getText() : std::string(); }

void LayerOrderPrice::calculate() {
  if (isClosing()) return;
  // A text that is no number counts as 0, which makes the total 0. For "350,5" and "10" it is
  // 3505.
  const double total = typedNumber(text(DAYRENT)).value_or(0) * typedNumber(text(DAYS)).value_or(0);
  fields_[TOTAL]->setText(numberText(total));
  fields_[TOTAL]->isVisible = true;
  fields_[TOTAL]->follow();
}

void LayerOrderPrice::ok() {
  if (isClosing()) return;
  PriceResult r = result_;
  // Days that are no number keep the earlier days.
  if (auto d = typedNumber(text(DAYS))) r.days = *d;
  // Only the days and the total are read here. A changed day rent has an effect only through a
  // total written by calculate(). An empty, unreadable or zero total falls to the branch without
  // one.
  auto total = typedNumber(text(TOTAL));
  if (total && *total != 0) {
    r.price = r.userPrice = *total;
  } else {
    // No total: none of the user's.
    r.price = est_->price;
    r.userPrice = 0;
  }
  for (auto* f : fields_) f->isVisible = false;
  // The closing function captures copies of the callback and the result, so it does not need the
  // layer when it runs.
  auto cb = onDone_;
  close(0, [cb, r] {
    if (cb) cb(r);
  });
}

void LayerOrderPrice::cancelPrice() {
  if (isClosing()) return;
  est_->userPrice = 0;
  for (auto* f : fields_) f->isVisible = false;
  auto cb = onDone_;
  // The result goes out as the constructor filled it; the texts in the fields are not read.
  PriceResult r = result_;
  close(kRentalFadeOut, [cb, r] {
    if (cb) cb(r);
  });
}

}  // namespace app::rental
