/*
 * Shows an estimate's contact as a card of four rows, one of them editable at a time. The texts
 * live in four fields parked below the screen, and the card is only a picture of them, rebuilt
 * after an edit. A tap on a row lifts its field over a veil; a tap on the veil or the end of
 * typing parks it again and copies all four texts into the shared estimate. Mailing and dialling
 * read the address and number from the fields, not from the estimate.
 */
#include "view/screens/rental/LayerOrderInfo.h"

#include "engine/host/Runtime.h"
#include "run/App.h"
#include "model/rental/State.h"
#include "view/screens/rental/RentalKit.h"
#include "engine/core/Lifetime.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/Button.h"
#include "view/ui/cont/FormField.h"
#include "view/ui/panel/TextBar.h"
#include "view/ui/text/Text.h"
#include "view/ui/text/TextField.h"

namespace app::rental {

namespace {
// Indexes fields_, the constructor's arrays and the card's rows alike. EMAIL and PHONE must stay
// last, since buildCard() narrows the rows from EMAIL on.
enum { NAME, ADDRESS, EMAIL, PHONE };
constexpr double kHeaderH = 120;
}  // namespace

LayerOrderInfo::LayerOrderInfo(App& app, State& rental, std::shared_ptr<RentalEstimate> estimate,
                               double alpha, const std::string& colorId,
                               std::function<void(EstimateContact&)> onClose)
    : RentalLayer(app, "LayerOrderInfo", nullptr), rental_(rental), est_(std::move(estimate)) {
  // Holds its own reference to the estimate instead of the layer, and copies est_ because the
  // parameter has been moved from by now.
  onClose_ = [e = est_, onClose] {
    if (onClose) onClose(e->info);
  };
  const Layout L = uikit::layoutOf(app);
  const double cw = L.getContentW(), x0 = L.getContentX();
  makeBg(app, *this, boxW, boxH, colorId, alpha);
  insert(std::make_unique<TextBar>(app, boxW, kHeaderH, Value("Информация о заказе"), "mainHeaderWhite",
                                   "mainHeaderBgColor"),
         "header");
  // Covers the whole layer during an edit, so that a tap beside the field ends the edit instead of
  // opening another row.
  veil_ = &insert(makeRect(boxW, boxH), "veil");
  veil_->alpha = 0.6;
  veil_->isVisible = false;
  veil_->onTap = eng::live(this, [](LayerOrderInfo& l, const eng::TapEvent&) {
    l.finishEdit();
    return true;
  });
  const auto& c = est_->info;
  // An empty telephone starts as the dial prefix, in the field only; est_->info.phone takes it
  // when takeFields() runs.
  const std::string values[4] = {c.name, c.address, c.email,
                                 c.phone.empty() ? rental.settings.dialPrefix : c.phone};
  const char* hints[4] = {"Имя", "Адрес", "Email", "Телефон"};
  const char* types[4] = {"userInput", "userInput", "email", "phone"};
  const char* names[4] = {"name", "address", "email", "phone"};
  auto ended = eng::live(this, [](LayerOrderInfo& l, const eng::FieldEvent&, const std::string& phase) {
    if (phase == "ended") l.finishEdit();
  });
  for (int i = 0; i < 4; ++i) {
    auto& f = insert(std::make_unique<FormField>(app, cw, editReports(ended), types[i], "left", hints[i]),
                     std::string("f_") + names[i]);
    f.setText(values[i]);
    if (auto* n = f.field()) n->fieldName = names[i];
    f.x = x0;
    f.y = waitingY(i);  // below the screen until edited
    fields_[i] = &f;
  }
  buildCard();
  // The two buttons share cw with a gap of 20: for cw 1000 each is 490 wide and the second starts
  // 510 after x0.
  const double bw = cw / 2 - 10, bh = 0.8 * buttomBottomH;
  const double by = boxH - buttomBottomH - 2 * bh;
  auto& bMail =
      insert(std::make_unique<Button>(app, Value("email"), bw, bh, "namazDoneSmall",
                                      eng::live(this, [](LayerOrderInfo& l, const Value&) { l.mail(); })),
             "bMail");
  auto& bCall =
      insert(std::make_unique<Button>(app, Value("позвонить"), bw, bh, "namazDoneSmall",
                                      eng::live(this, [](LayerOrderInfo& l, const Value&) { l.call(); })),
             "bCall");
  bMail.x = x0;
  bCall.x = x0 + bw + 20;
  bMail.y = bCall.y = by;
  bottomBar(
      app, *this,
      {{"<", 1, "namazDone", eng::live(this, [](LayerOrderInfo& l, const Value&) { l.remove(); }), "bBack"}});
}

void LayerOrderInfo::takeFields() {
  auto t = [this](int i) { return fields_[i] ? fields_[i]->getText() : std::string(); };
  auto& c = est_->info;
  c.name = t(NAME);
  c.address = t(ADDRESS);
  c.email = t(EMAIL);
  c.phone = t(PHONE);
}

void LayerOrderInfo::buildCard() {
  if (card_) card_->removeSelf();
  const Layout L = uikit::layoutOf(app_);
  const double cw = L.getContentW();
  card_ = &insert(std::make_unique<eng::Group>(), "card");
  double y = 0;
  for (int i = 0; i < 4; ++i) {
    const std::string value = fields_[i] ? fields_[i]->getText() : "";
    // The e-mail and telephone rows wrap earlier by a fifth of cw: for cw 1000 at 760 instead of
    // 960.
    const double wrap = cw - 40 - (i >= EMAIL ? cw / 5 : 0);
    auto txt = std::make_unique<Text>(app_, Value(value), wrap, "lobbyText");
    // Measured before txt is moved into the card. The floor of 40 keeps an empty row tappable: it
    // is 100 high, and the next one starts 130 lower.
    const double h = std::max(txt->height(), 40.0) + 60;
    auto& bg = card_->insert(makeRect(cw, h), "row" + std::to_string(i + 1));
    bg.fill = uikit::colorPaint(app_, "black");
    bg.alpha = 0.1;
    bg.y = y;
    bg.onTap = eng::live(this, [i](LayerOrderInfo& l, const eng::TapEvent&) {
      l.edit(i);
      return true;
    });
    auto& t = card_->insert(std::move(txt), "txt" + std::to_string(i + 1));
    t.isHitTestable = false;
    t.x = 20;
    t.y = y + 30;
    y += h + 30;
  }
  card_->x = (boxW - cw) / 2;
  card_->y = kHeaderH + 30;
  // The new card was inserted last and would otherwise lie over the veil.
  if (veil_) veil_->toFront();
}

void LayerOrderInfo::edit(int row) {
  if (isClosing() || row < 0 || row > 3) return;
  // Parks a field that is still lifted, so that two never share the place under the header. It
  // resets editing_, so it has to come before the new row is set.
  finishEdit();
  auto* f = fields_[row];
  editing_ = row;
  veil_->isVisible = true;
  veil_->toFront();
  f->y = kHeaderH + 30;
  f->follow();
  if (auto* n = f->field()) app_.rt.native.keyboard().setFocus(n);
}

void LayerOrderInfo::finishEdit() {
  if (editing_ < 0) return;
  fields_[editing_]->y = waitingY(editing_);
  // Cleared before the focus is dropped: should that report "ended", the nested finishEdit()
  // returns at its first line.
  editing_ = -1;
  veil_->isVisible = false;
  app_.rt.native.keyboard().setFocus(nullptr);
  takeFields();
  buildCard();
}

void LayerOrderInfo::mail() {
  if (isClosing()) return;
  // Composed now, from the address as the field holds it.
  auto t = [this](int i) { return fields_[i] ? fields_[i]->getText() : std::string(); };
  eng::MailMessage m;
  m.to = {t(EMAIL)};
  m.subject = "Расчет аренды лесов";
  m.body = estimateHtml(*est_, t(ADDRESS), rental_.LESA());
  m.isBodyHtml = true;
  app_.rt.native.mail().show(m);
}

void LayerOrderInfo::call() {
  if (isClosing()) return;
  const std::string number = dialable(fields_[PHONE]->getText());
  if (number.empty()) return;
  app_.rt.system.openURL("tel:" + number);
}

// Takes the texts even if an edit is still open; onClose_ hands out this same contact object.
void LayerOrderInfo::beforeClose() {
  takeFields();
  for (auto* f : fields_) f->isVisible = false;
  app_.rt.native.keyboard().setFocus(nullptr);
}

}  // namespace app::rental
