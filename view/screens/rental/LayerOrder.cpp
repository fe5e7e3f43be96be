/*
 * Turns the typed price and rental days into the order's prices and saves the order. The fields
 * are the input: count and save both read them through text, refuse when the price or the days
 * cannot be read, and pass the values on to storeFields, so the shared order changes only after a
 * successful check. The parts panel and "Дополнительно" open further layers on the same order; the
 * number fields are hidden meanwhile and come back in the callbacks of those layers. A successful
 * save reports the order to onSaved_ and removes the layer.
 */
#include "view/screens/rental/LayerOrder.h"

#include "engine/core/Lifetime.h"
#include "engine/host/Runtime.h"
#include "model/rental/Calculator.h"
#include "model/rental/OrderPrice.h"
#include "model/rental/State.h"
#include "run/App.h"
#include "view/screens/rental/LayerMoreFields.h"
#include "view/screens/rental/LayerSetElements.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/Button.h"
#include "view/ui/panel/HeaderSplit.h"
#include "view/ui/panel/TextBar.h"
#include "view/ui/text/Text.h"
#include "view/ui/text/TextField.h"

namespace app::rental {
namespace {
// Slots of fields_; the texts go to pricePerM2Of in this same order.
enum { RUB, KOP, DAYS };
// Rows top down: the header, the price and days rows, "Рассчитать", the parts panel, "Дополнительно".
constexpr double kHeaderH = 200, kRowH = 120, kCountH = 150;
// Each row starts below the one before it, so a changed height moves all rows under it: price 220,
// days 360, count 500, then parts 710 and more 930.
constexpr double kPriceY = kHeaderH + 20, kDaysY = kPriceY + kRowH + 20, kCountY = kDaysY + kRowH + 20;
constexpr double kPartsY = kCountY + kCountH + 60, kMoreY = kPartsY + kHeaderH + 20;
}  // namespace

LayerOrder::LayerOrder(App& app, State& rental, std::shared_ptr<RentalOrder> order, OrderCallback onClose,
                       OrderCallback onSaved, bool edit)
    : RentalLayer(app, "LayerOrder", nullptr),
      rental_(rental),
      order_(std::move(order)),
      onSaved_(std::move(onSaved)),
      edit_(edit) {
  // The callback holds the order and not the layer, and passes on the same object that was edited
  // here.
  onClose_ = [o = order_, onClose] {
    if (onClose) onClose(o);
  };
  makeBg(app, *this, boxW, boxH, "bgLayerColor", 1);
  buildHeader();
  buildPriceRows();
  buildCountRow();
  buildParts();
  buildMore();
  buildBar();
  // An order that already has a price opens with its prices shown; a new one shows the area until
  // the first count.
  if (order_->pricePerM2 > 0) showPrice(order_->pricePerM2, order_->info.days);
}

void LayerOrder::buildHeader() {
  // The area until a count, the prices after it.
  header_ =
      &insert(std::make_unique<TextBar>(app_, boxW, kHeaderH, Value(std::to_string(order_->square) + " м²"),
                                        "headerDigitText", "greenHeaderBgColor"),
              "header");
  // Stands at the same place and size as header_ and is inserted after it, so making it visible is
  // enough to replace the area.
  split_ =
      &insert(std::make_unique<HeaderSplit>(app_, boxW, kHeaderH, Value(""), Value(""),
                                            "headerSmallDigitText", "headerDigitText", "greenHeaderBgColor"),
              "split");
  split_->isVisible = false;
}

void LayerOrder::buildPriceRows() {
  const Layout L = uikit::layoutOf(app_);
  const double cw = L.getContentW(), x0 = L.getContentX();
  const auto priceTexts = priceFieldTexts(order_->pricePerM2);
  addLabel("Цена за м²", kPriceY);
  // The right half of the row holds two fields with a gap of 10. With cw = 1000 each is (500 - 10)
  // / 2 = 245 wide: roubles start at x0 + 500, kopecks at x0 + 755, and the row ends at x0 + 1000.
  const double half = (cw / 2 - 10) / 2;
  addField(RUB, priceTexts[0], x0 + cw / 2, kPriceY, half, "0", "right", "rub");
  addField(KOP, priceTexts[1], x0 + cw / 2 + half + 10, kPriceY, half, "00", "left", "kop");
  addLabel("Дней аренды", kDaysY);
  addField(DAYS, std::to_string(order_->info.days), x0 + cw / 2, kDaysY, cw / 2, "0", "center", "days");
}

void LayerOrder::addLabel(const char* text, double y) {
  const Layout L = uikit::layoutOf(app_);
  // The labels share the prefix "lbl", so each asks for a name of its own among the layer's
  // children.
  auto& t = insert(std::make_unique<Text>(app_, Value(text), L.getContentW() / 2, "lobbyText"),
                   uniqueChildName(*this, "lbl"));
  t.x = L.getContentX();
  // Centres the label in its row: a text 40 high starts (120 - 40) / 2 = 40 below the row's top.
  t.y = y + (kRowH - t.height()) / 2;
}

void LayerOrder::addField(int slot, const std::string& text, double x, double y, double w, const char* hint,
                          const char* align, const char* name) {
  FieldOptions o;
  o.inputType = "number";
  o.align = align;
  o.name = name;
  o.owner = this;
  o.listener = eng::live(this, [](LayerOrder& l, const eng::FieldEvent&, const std::string& phase) {
    l.editing_ += phase == "began" ? 1 : (l.editing_ > 0 ? -1 : 0);
    if (l.closeKb_) l.closeKb_->isVisible = l.editing_ > 0;
  });
  auto& f = TextField(app_, Value(text), w, kRowH, 100, hint, o);
  f.x = x;
  f.y = y;
  fields_[slot] = &f;
}

void LayerOrder::buildCountRow() {
  // The keyboard's close button stands at its right end.
  const Layout L = uikit::layoutOf(app_);
  const double cw = L.getContentW(), x0 = L.getContentX();
  auto& bCount =
      insert(std::make_unique<Button>(app_, Value("Рассчитать"), cw, kCountH, "buttonCount",
                                      eng::live(this, [](LayerOrder& l, const Value&) { l.count(); })),
             "bCount");
  bCount.x = x0;
  bCount.y = kCountY;
  // Kept as a member because the field listeners switch its visibility; it covers the last 150 of
  // the count button's width while shown.
  closeKb_ = &insert(std::make_unique<Button>(app_, Value("Х"), 150, kRowH, "buttonCountClose",
                                              eng::live(this,
                                                        [](LayerOrder& l, const Value&) {
                                                          l.app_.rt.native.keyboard().setFocus(nullptr);
                                                        })),
                     "bCloseKb");
  closeKb_->x = x0 + cw - 150;
  closeKb_->y = kCountY;
  closeKb_->isVisible = false;
}

void LayerOrder::buildParts() {
  parts_ =
      &insert(std::make_unique<HeaderSplit>(app_, boxW, kHeaderH, Value(""), Value(""),
                                            "headerSmallDigitText", "headerDigitText", "greenHeaderBgColor"),
              "parts");
  parts_->y = kPartsY;
  parts_->bg().onTap = eng::live(this, [](LayerOrder& l, const eng::TapEvent&) {
    l.openParts();
    return true;
  });
  // Fills the panel created above with empty texts; openParts repeats the call when its layer
  // closes.
  updateParts();
}

void LayerOrder::buildMore() {
  // It fills the space down to the bar.
  const Layout L = uikit::layoutOf(app_);
  // The height is what remains between kMoreY and the bottom bar less a margin of 20, so taller
  // rows above make this button lower in height.
  const double moreH = boxH - buttomBottomH - 20 - kMoreY;
  auto& more =
      insert(std::make_unique<Button>(app_, Value("Дополнительно"), L.getContentW(), moreH, "buttonMore",
                                      eng::live(this, [](LayerOrder& l, const Value&) { l.more(); })),
             "bMore");
  more.x = L.getContentX();
  more.y = kMoreY;
}

void LayerOrder::buildBar() {
  bottomBar(
      app_, *this,
      {{"<", 1.0 / 3, "backBtn", eng::live(this, [](LayerOrder& l, const Value&) { l.remove(); }), "bBack"},
       {"СОХРАНИТЬ ЗАКАЗ", 2.0 / 3, "backBtnBright",
        eng::live(this, [](LayerOrder& l, const Value&) { l.save(); }), "bSave"}});
}

// A field that is gone reads as empty text, so callers need no check of their own.
std::string LayerOrder::text(int i) const { return fields_[i].get() ? fields_[i]->text() : std::string(); }

// Takes price and days as arguments because count calls it before they are stored in the order;
// only the area comes from order_.
void LayerOrder::showPrice(long long p, long long days) {
  auto t = priceTexts(order_->square, p, days);
  split_->setText(Value(t.left), Value(t.right));
  split_->isVisible = true;
}

// Counts over all sets again instead of adjusting the old figures, so it is right after any change
// to the sets.
void LayerOrder::updateParts() {
  auto t = partsTexts(countItemsAll(order_->sets, rental_.LESA()));
  parts_->setText(Value(t.left), Value(t.right));
}

// Shows the prices and stores price and days in the order, but writes nothing to the rental store;
// that is left to save. When a value is missing, both the shown prices and the order stay as they
// were.
void LayerOrder::count() {
  if (isClosing()) return;
  auto p = pricePerM2Of({text(RUB), text(KOP), text(DAYS)});
  auto days = wholeField(text(DAYS));
  if (!p || !days) {
    if (app_.Inf) app_.Inf->say("Укажите все значения", "critic");
    return;
  }
  showPrice(*p, *days);
  storeFields(*order_, *p, *days, rental_.LESA());
  app_.rt.native.keyboard().setFocus(nullptr);
}

// Reads the fields afresh, so a press on "Рассчитать" beforehand is not needed and values typed
// since the last count are the ones saved.
void LayerOrder::save() {
  if (isClosing()) return;
  auto p = pricePerM2Of({text(RUB), text(KOP), text(DAYS)});
  auto days = wholeField(text(DAYS));
  // A refused save changes nothing, the date included.
  if (!p || !days) {
    if (app_.Inf) app_.Inf->say("Укажите все значения", "critic");
    return;
  }
  order_->date = localDateRecordNow();
  storeFields(*order_, *p, *days, rental_.LESA());
  // When the store refuses, the layer stays open with the fields as typed, and the user can press
  // save again.
  if (!rental_.RENTAL_ORDERS().saveOrder(*order_)) {
    if (app_.Inf) app_.Inf->say(kSaveFailed, "critic");
    return;
  }
  // Called before the layer is removed, and only after the store has accepted the order.
  if (onSaved_) onSaved_(order_);
  remove(true, true);
}

// The fields must be hidden before the new layer opens. Its callback shows them again and recounts
// the panel, since the elements may have changed there.
void LayerOrder::openParts() {
  if (isClosing()) return;
  showFields(false);
  openLayer<LayerSetElements>(app_, rental_, order_, 1,
                              eng::live(this, [](LayerOrder& l, std::shared_ptr<RentalOrder>) {
                                l.showFields(true);
                                l.updateParts();
                              }));
}

// No recount of the parts on return, because the details layer edits only the info. That layer
// works out the end date from info.days, not from the text standing in the days field here.
void LayerOrder::more() {
  if (isClosing()) return;
  showFields(false);
  openLayer<LayerMoreFields>(app_, rental_, order_,
                             eng::live(this, [](LayerOrder& l, RentalOrderInfo&) { l.showFields(true); }));
}

// Fields that no longer exist are skipped. Hiding also takes the keyboard's focus away, so no
// hidden field goes on receiving input.
void LayerOrder::showFields(bool on) {
  for (auto& f : fields_)
    if (auto* n = f.get()) n->isVisible = on;
  if (!on) app_.rt.native.keyboard().setFocus(nullptr);
}

}  // namespace app::rental
