/*
 * Edits an estimate in place: its counts, days, price and contact, and appends it to the rental
 * store on save. Each row opens a count dialog, a tap on the header opens the price layer, and the
 * info button opens the contact layer; their callbacks write into the shared estimate and then
 * refresh the two header bars. Rows are tied to entries by position, through ids made of "rec" and
 * the position plus one, so the entries must keep their order while the layer is open.
 */
#include "view/screens/rental/LayerOrderEdit.h"

#include "engine/host/Runtime.h"
#include "run/App.h"
#include "run/Navigation.h"
#include "model/rental/State.h"
#include "view/screens/rental/LayerOrderInfo.h"
#include "view/screens/rental/LayerOrderPrice.h"
#include "engine/core/Lifetime.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/Button.h"
#include "view/ui/button/Button2.h"
#include "view/ui/cont/ScrollBox.h"
#include "view/ui/layer/LayerCountEdit.h"
#include "view/ui/panel/TextBar.h"

namespace app::rental {

LayerOrderEdit::LayerOrderEdit(App& app, State& rental, std::shared_ptr<RentalEstimate> estimate,
                               double alpha, const std::string& colorId,
                               std::function<void(RentalEstimate&)> onClose)
    : RentalLayer(app, "LayerOrderEdit", nullptr), rental_(rental), est_(std::move(estimate)) {
  // The callback shares ownership of the estimate, so what it hands over does not depend on the
  // layer's members.
  onClose_ = [e = est_, onClose] {
    if (onClose) onClose(*e);
  };
  const Layout L = uikit::layoutOf(app);
  makeBg(app, *this, boxW, boxH, colorId, alpha);
  header_ = &insert(
      std::make_unique<TextBar>(app, boxW, 200, Value(""), "mainHeaderWhite", "mainHeaderBgColor"), "header");
  header_->onTap = eng::live(this, [](LayerOrderEdit& l, const eng::TapEvent&) {
    l.openPrice();
    return true;
  });
  sub_ = &insert(
      std::make_unique<TextBar>(app, boxW, 100, Value(""), "mainSubHeaderWhite", "mainHeaderSubBgColor"),
      "subHeader");
  sub_->y = 200;
  auto& list = insert(std::make_unique<ScrollBox>(app, boxW, boxH - 300 - buttomBottomH), "list");
  list.y = 300;
  for (size_t i = 0; i < est_->items.size(); ++i) {
    auto& e = est_->items[i];
    // Numbers the entries by position, replacing any earlier id, so two entries never share a row
    // id. editCount builds the same id to find the row.
    e.recId = "rec" + std::to_string(i + 1);
    list.add(elementRow(app, rental, e, L.getContentW(),
                        eng::live(this, [i](LayerOrderEdit& l, const Value&) { l.editCount(i); })),
             *e.recId, true, 20);
  }
  list.ok();
  list_ = &list;
  auto& bar = bottomBar(
      app, *this,
      {{"<", 1.0 / 3, "backBtn", eng::live(this, [](LayerOrderEdit& l, const Value&) { l.remove(); }), "bBack"},
       {"CОХРАНИТЬ ЗАКАЗ", 2.0 / 3, "backBtnActive",
        eng::live(this, [](LayerOrderEdit& l, const Value&) { l.save(); }), "bSave"}});
  // Null when the bar has no such button, which is why showInfo checks it.
  save_ = dynamic_cast<Button*>(bar.find("bSave"));
  // Takes the same place as the save button: it starts at a third of the width and fills the other
  // two thirds. Only one of the two may be visible, and showInfo swaps them.
  info_ =
      &bar.insert(std::make_unique<Button>(app, Value("ИНФО"), boxW * 2 / 3, buttomBottomH, "backBtnActive",
                                           eng::live(this, [](LayerOrderEdit& l, const Value&) { l.openInfo(); })),
                  "bInfo");
  info_->x = boxW / 3;
  info_->isVisible = false;
  recountAll();
}

void LayerOrderEdit::writeHeader() {
  header_->setText(Value(estimateHeader(*est_)));
  sub_->setText(Value(estimateSubHeader(*est_)));
}

// The recount comes first, because the header texts are made from the estimate it updates.
void LayerOrderEdit::recountAll() {
  recount(*est_);
  writeHeader();
}

// The dialog gets a small record with just the count, not the entry itself; the entry changes only
// in the callback. For pos 2 the dialog and the row both go by "rec3".
void LayerOrderEdit::editCount(size_t pos) {
  if (isClosing() || pos >= est_->items.size()) return;
  Value record = Value::object();
  record["count"] = est_->items[pos].count;
  // The dialog changes the entry it was opened on, whatever other entry shares its id.
  openLayer<LayerCountEdit>(
      app_, record, 0.98, "black",
      eng::live(this,
           [pos](LayerOrderEdit& l, const Value& rec, const Value&) {
             // The callback runs later than the check above, so the position is checked again
             // against the entries of that moment.
             if (pos >= l.est_->items.size()) return;
             auto& entry = l.est_->items[pos];
             // A result without a count passes an empty value, with the entry's present count as
             // the fallback.
             entry.count =
                 wholeOf(rec.is_object() && rec.contains("count") ? rec["count"] : Value(), entry.count);
             if (auto* list = l.list_.get())
               if (auto* row = dynamic_cast<Button2*>(list->getById("rec" + std::to_string(pos + 1))))
                 row->count(Value(entry.count));
             l.recountAll();
           }),
      Value("rec" + std::to_string(pos + 1)));
}

void LayerOrderEdit::showInfo() {
  if (save_) save_->isVisible = false;
  if (info_) info_->isVisible = true;
}

void LayerOrderEdit::openPrice() {
  if (isClosing()) return;
  openLayer<LayerOrderPrice>(app_, rental_, est_, 0.98, "white",
                             eng::live(this, [](LayerOrderEdit& l, const PriceResult& r) {
                               l.est_->days = r.days;
                               // A zero userPrice means that none was entered, and the calculated
                               // price takes its place: 0 with price 5000 gives 5000, while 4500
                               // with price 5000 gives 4500. Only the header texts are rewritten
                               // then, without a recount.
                               l.est_->userPrice = r.userPrice == 0 ? r.price : r.userPrice;
                               l.writeHeader();
                             }));
}

void LayerOrderEdit::openInfo() {
  if (isClosing()) return;
  openLayer<LayerOrderInfo>(app_, rental_, est_, 0.98, "white",
                            eng::live(this, [](LayerOrderEdit& l, EstimateContact& c) {
                              l.est_->info = c;
                              l.recountAll();
                            }));
}

// The date is set first because the stored record is made from the estimate. If the append fails,
// a message appears and the layer stays open; only after success is it removed and the "orders"
// screen opened.
void LayerOrderEdit::save() {
  if (isClosing()) return;
  est_->date = localDateRecordNow();
  if (!rental_.RENTAL_ORDERS().append(est_->toJson())) {
    if (app_.Inf) app_.Inf->say(kSaveFailed, "critic");
    return;
  }
  remove(true, true);
  gotoScreen(app_, "orders");
}

}  // namespace app::rental
