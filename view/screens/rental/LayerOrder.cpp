#include "view/screens/rental/LayerOrder.h"

#include "engine/host/Runtime.h"
#include "run/App.h"
#include "model/rental/Calculator.h"
#include "model/rental/OrderPrice.h"
#include "model/rental/State.h"
#include "view/screens/rental/LayerMoreFields.h"
#include "view/screens/rental/LayerSetElements.h"
#include "engine/core/Lifetime.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/Button.h"
#include "view/ui/panel/HeaderSplit.h"
#include "view/ui/panel/TextBar.h"
#include "view/ui/text/Text.h"
#include "view/ui/text/TextField.h"

namespace app::rental {
namespace {
enum { RUB, KOP, DAYS };
}  // namespace

LayerOrder::LayerOrder(App& app, State& rental, std::shared_ptr<RentalOrder> order, OrderCallback onClose,
                       OrderCallback onSaved, bool edit)
    : RentalLayer(app, "LayerOrder", nullptr),
      rental_(rental),
      order_(std::move(order)),
      onSaved_(std::move(onSaved)),
      edit_(edit) {
  onClose_ = [o = order_, onClose] {
    if (onClose) onClose(o);
  };
  const Layout L = uikit::layoutOf(app);
  const double cw = L.getContentW(), x0 = L.getContentX();
  makeBg(app, *this, boxW, boxH, "bgLayerColor", 1);

  header_ = &insert(std::make_unique<TextBar>(app, boxW, 200, Value(std::to_string(order_->square) + " м²"),
                                              "headerDigitText", "greenHeaderBgColor"),
                    "header");
  split_ = &insert(std::make_unique<HeaderSplit>(app, boxW, 200, Value(""), Value(""), "headerSmallDigitText",
                                                 "headerDigitText", "greenHeaderBgColor"),
                   "split");
  split_->isVisible = false;

  // The price and days rows and "Рассчитать".
  const double rowH = 120;
  double y = 200 + 20;
  auto label = [&](const char* text, double rowY) {
    auto& t =
        insert(std::make_unique<Text>(app, Value(text), cw / 2, "lobbyText"), uniqueChildName(*this, "lbl"));
    t.x = x0;
    t.y = rowY + (rowH - t.height()) / 2;
  };
  auto field = [&](int slot, const std::string& text, double x, double w, const char* hint, const char* align,
                   const char* name) {
    FieldOptions o;
    o.inputType = "number";
    o.align = align;
    o.name = name;
    o.owner = this;
    o.listener = eng::live(this, [](LayerOrder& l, const eng::FieldEvent&, const std::string& phase) {
      l.editing_ += phase == "began" ? 1 : (l.editing_ > 0 ? -1 : 0);
      if (l.closeKb_) l.closeKb_->isVisible = l.editing_ > 0;
    });
    auto& f = TextField(app, Value(text), w, rowH, 100, hint, o);
    f.x = x;
    f.y = y;
    fields_[slot] = &f;
  };
  const auto priceTexts = priceFieldTexts(order_->pricePerM2);
  label("Цена за м²", y);
  const double half = (cw / 2 - 10) / 2;
  field(RUB, priceTexts[0], x0 + cw / 2, half, "0", "right", "rub");
  field(KOP, priceTexts[1], x0 + cw / 2 + half + 10, half, "00", "left", "kop");
  y += rowH + 20;
  label("Дней аренды", y);
  field(DAYS, std::to_string(order_->info.days), x0 + cw / 2, cw / 2, "0", "center", "days");
  y += rowH + 20;
  auto& bCount = insert(std::make_unique<Button>(app, Value("Рассчитать"), cw, 150, "buttonCount",
                                                 eng::live(this, [](LayerOrder& l, const Value&) { l.count(); })),
                        "bCount");
  bCount.x = x0;
  bCount.y = y;
  closeKb_ = &insert(
      std::make_unique<Button>(
          app, Value("Х"), 150, 120, "buttonCountClose",
          eng::live(this, [](LayerOrder& l, const Value&) { l.app_.rt.native.keyboard().setFocus(nullptr); })),
      "bCloseKb");
  closeKb_->x = x0 + cw - 150;
  closeKb_->y = y;
  closeKb_->isVisible = false;
  y += 150 + 60;

  parts_ = &insert(std::make_unique<HeaderSplit>(app, boxW, 200, Value(""), Value(""), "headerSmallDigitText",
                                                 "headerDigitText", "greenHeaderBgColor"),
                   "parts");
  parts_->y = y;
  parts_->bg().onTap = eng::live(this, [](LayerOrder& l, const eng::TapEvent&) {
    l.openParts();
    return true;
  });
  updateParts();
  y += 200 + 20;

  const double moreH = boxH - buttomBottomH - 20 - y;
  auto& more = insert(std::make_unique<Button>(app, Value("Дополнительно"), cw, moreH, "buttonMore",
                                               eng::live(this, [](LayerOrder& l, const Value&) { l.more(); })),
                      "bMore");
  more.x = x0;
  more.y = y;

  bottomBar(app, *this,
            {{"<", 1.0 / 3, "backBtn", eng::live(this, [](LayerOrder& l, const Value&) { l.remove(); }), "bBack"},
             {"СОХРАНИТЬ ЗАКАЗ", 2.0 / 3, "backBtnBright",
              eng::live(this, [](LayerOrder& l, const Value&) { l.save(); }), "bSave"}});

  if (order_->pricePerM2 > 0) showPrice(order_->pricePerM2, order_->info.days);
}

std::string LayerOrder::text(int i) const { return fields_[i].get() ? fields_[i]->text() : std::string(); }

void LayerOrder::showPrice(long long p, long long days) {
  auto t = priceTexts(order_->square, p, days);
  split_->setText(Value(t.left), Value(t.right));
  split_->isVisible = true;
}

void LayerOrder::updateParts() {
  auto t = partsTexts(countItemsAll(order_->sets, rental_.LESA()));
  parts_->setText(Value(t.left), Value(t.right));
}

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
  if (!rental_.RENTAL_ORDERS().saveOrder(*order_)) {
    if (app_.Inf) app_.Inf->say(kSaveFailed, "critic");
    return;
  }
  if (onSaved_) onSaved_(order_);
  remove(true, true);
}

void LayerOrder::openParts() {
  if (isClosing()) return;
  showFields(false);
  openLayer<LayerSetElements>(app_, rental_, order_, 1,
                              eng::live(this, [](LayerOrder& l, std::shared_ptr<RentalOrder>) {
                                l.showFields(true);
                                l.updateParts();
                              }));
}

void LayerOrder::more() {
  if (isClosing()) return;
  showFields(false);
  openLayer<LayerMoreFields>(app_, rental_, order_,
                             eng::live(this, [](LayerOrder& l, RentalOrderInfo&) { l.showFields(true); }));
}

void LayerOrder::showFields(bool on) {
  for (auto& f : fields_)
    if (auto* n = f.get()) n->isVisible = on;
  if (!on) app_.rt.native.keyboard().setFocus(nullptr);
}

}  // namespace app::rental
