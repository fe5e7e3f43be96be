#include "view/screens/rental/LayerOrderEdit.h"

#include "engine/host/Runtime.h"
#include "main/App.h"
#include "main/Navigation.h"
#include "model/rental/Rental.h"
#include "view/ui/Live.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/Button.h"
#include "view/ui/button/Button2.h"
#include "view/ui/cont/FormField.h"
#include "view/ui/cont/ScrollBox.h"
#include "view/ui/layer/LayerCountEdit.h"
#include "view/ui/panel/TextBar.h"
#include "view/ui/text/Text.h"
#include "view/ui/text/TextField.h"

namespace app::rental {
namespace {

constexpr const char* kSaveFailed = "Заказ не сохранён: файл заказов недоступен";

std::optional<double> typedNumber(std::string t) {
  for (auto& c : t)
    if (c == ',') c = '.';
  return parseNumber(t);
}

}  // namespace

// ---- LayerOrderEdit ----

LayerOrderEdit::LayerOrderEdit(App& app, Rental& rental, std::shared_ptr<RentalEstimate> estimate,
                               double alpha, const std::string& colorId,
                               std::function<void(RentalEstimate&)> onClose)
    : RentalLayer(app, "LayerOrderEdit", nullptr), rental_(rental), est_(std::move(estimate)) {
  onClose_ = [e = est_, onClose] {
    if (onClose) onClose(*e);
  };
  const Layout L = uikit::layoutOf(app);
  makeBg(app, *this, _W, _H, colorId, alpha);
  header_ = &insert(
      std::make_unique<TextBar>(app, _W, 200, Value(""), "mainHeaderWhite", "mainHeaderBgColor"), "header");
  header_->onTap = live(this, [](LayerOrderEdit& l, const eng::TapEvent&) {
    l.openPrice();
    return true;
  });
  sub_ = &insert(
      std::make_unique<TextBar>(app, _W, 100, Value(""), "mainSubHeaderWhite", "mainHeaderSubBgColor"),
      "subHeader");
  sub_->y = 200;
  auto& list = insert(std::make_unique<ScrollBox>(app, _W, _H - 300 - buttomBottomH), "list");
  list.y = 300;
  for (size_t i = 0; i < est_->items.size(); ++i) {
    auto& e = est_->items[i];
    e.recId = "rec" + std::to_string(i + 1);
    list.add(elementRow(app, rental, e, L.getContentW(),
                        live(this, [i](LayerOrderEdit& l, const Value&) { l.editCount(i); })),
             *e.recId, true, 20);
  }
  list.ok();
  list_ = &list;
  auto& bar = bottomBar(
      app, *this,
      {{"<", 1.0 / 3, "backBtn", live(this, [](LayerOrderEdit& l, const Value&) { l.remove(); }), "bBack"},
       {"CОХРАНИТЬ ЗАКАЗ", 2.0 / 3, "backBtnActive",
        live(this, [](LayerOrderEdit& l, const Value&) { l.save(); }), "bSave"}});
  save_ = dynamic_cast<Button*>(bar.find("bSave"));
  info_ =
      &bar.insert(std::make_unique<Button>(app, Value("ИНФО"), _W * 2 / 3, buttomBottomH, "backBtnActive",
                                           live(this, [](LayerOrderEdit& l, const Value&) { l.openInfo(); })),
                  "bInfo");
  info_->x = _W / 3;
  info_->isVisible = false;
  recountAll();
}

void LayerOrderEdit::writeHeader() {
  header_->setText(Value(estimateHeader(*est_)));
  sub_->setText(Value(estimateSubHeader(*est_)));
}

void LayerOrderEdit::recountAll() {
  recount(*est_);
  writeHeader();
}

void LayerOrderEdit::editCount(size_t pos) {
  if (isClosing() || pos >= est_->items.size()) return;
  Value record = Value::object();
  record["count"] = est_->items[pos].count;
  // The dialog changes the entry it was opened on, whatever other entry shares its id.
  openLayer<LayerCountEdit>(
      app_, record, 0.98, "black",
      live(this,
           [pos](LayerOrderEdit& l, const Value& rec, const Value&) {
             if (pos >= l.est_->items.size()) return;
             auto& entry = l.est_->items[pos];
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
                             live(this, [](LayerOrderEdit& l, const PriceResult& r) {
                               l.est_->days = r.days;
                               l.est_->userPrice = r.userPrice == 0 ? r.price : r.userPrice;
                               l.writeHeader();
                             }));
}

void LayerOrderEdit::openInfo() {
  if (isClosing()) return;
  openLayer<LayerOrderInfo>(app_, rental_, est_, 0.98, "white",
                            live(this, [](LayerOrderEdit& l, EstimateContact& c) {
                              l.est_->info = c;
                              l.recountAll();
                            }));
}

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

// ---- LayerOrderPrice ----

namespace {
enum { DAYRENT, DAYS, TOTAL };
}

LayerOrderPrice::LayerOrderPrice(App& app, Rental& rental, std::shared_ptr<RentalEstimate> estimate,
                                 double alpha, const std::string& colorId,
                                 std::function<void(const PriceResult&)> onDone)
    : RentalLayer(app, "LayerOrderPrice", nullptr), est_(std::move(estimate)), onDone_(std::move(onDone)) {
  const Layout L = uikit::layoutOf(app);
  const double cw = L.getContentW(), x0 = L.getContentX();
  result_.days = est_->days;
  result_.userPrice = est_->userPrice;
  auto c = countItems(est_->items, rental.LESA());
  result_.count = static_cast<double>(c.pieces);
  result_.price = c.rent;
  makeBg(app, *this, _W, _H, colorId, alpha);
  double y = 30;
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
                                      live(this, [](LayerOrderPrice& l, const Value&) { l.calculate(); })),
             "bCalc");
  calc.x = x0;
  calc.y = y;
  y += 150 + 20;
  row(TOTAL, "Итого аренда,р.", est_->userPrice, "total");
  // Hidden while there is no total of the user's.
  fields_[TOTAL]->isVisible = est_->userPrice != est_->price;
  bottomBar(
      app, *this,
      {{"Отмена", 0.5, "backBtn", live(this, [](LayerOrderPrice& l, const Value&) { l.cancelPrice(); }),
        "bCancel"},
       {"OK", 0.5, "backBtnActive", live(this, [](LayerOrderPrice& l, const Value&) { l.ok(); }), "bOk"}});
}

std::string LayerOrderPrice::text(int i) const { return fields_[i] ? fields_[i]->getText() : std::string(); }

void LayerOrderPrice::calculate() {
  if (isClosing()) return;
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
  auto total = typedNumber(text(TOTAL));
  if (total && *total != 0) {
    r.price = r.userPrice = *total;
  } else {
    // No total: none of the user's.
    r.price = est_->price;
    r.userPrice = 0;
  }
  for (auto* f : fields_) f->isVisible = false;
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
  PriceResult r = result_;
  close(kRentalFadeOut, [cb, r] {
    if (cb) cb(r);
  });
}

// ---- LayerOrderInfo ----

namespace {
enum { NAME, ADDRESS, EMAIL, PHONE };
constexpr double kHeaderH = 120;
}  // namespace

LayerOrderInfo::LayerOrderInfo(App& app, Rental& rental, std::shared_ptr<RentalEstimate> estimate,
                               double alpha, const std::string& colorId,
                               std::function<void(EstimateContact&)> onClose)
    : RentalLayer(app, "LayerOrderInfo", nullptr), rental_(rental), est_(std::move(estimate)) {
  onClose_ = [e = est_, onClose] {
    if (onClose) onClose(e->info);
  };
  const Layout L = uikit::layoutOf(app);
  const double cw = L.getContentW(), x0 = L.getContentX();
  makeBg(app, *this, _W, _H, colorId, alpha);
  insert(std::make_unique<TextBar>(app, _W, kHeaderH, Value("Информация о заказе"), "mainHeaderWhite",
                                   "mainHeaderBgColor"),
         "header");
  veil_ = &insert(makeRect(_W, _H), "veil");
  veil_->alpha = 0.6;
  veil_->isVisible = false;
  veil_->onTap = live(this, [](LayerOrderInfo& l, const eng::TapEvent&) {
    l.finishEdit();
    return true;
  });
  const auto& c = est_->info;
  const std::string values[4] = {c.name, c.address, c.email,
                                 c.phone.empty() ? rental.settings.dialPrefix : c.phone};
  const char* hints[4] = {"Имя", "Адрес", "Email", "Телефон"};
  const char* types[4] = {"userInput", "userInput", "email", "phone"};
  const char* names[4] = {"name", "address", "email", "phone"};
  auto ended = live(this, [](LayerOrderInfo& l, const eng::FieldEvent&, const std::string& phase) {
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
  const double bw = cw / 2 - 10, bh = 0.8 * buttomBottomH;
  const double by = _H - buttomBottomH - 2 * bh;
  auto& bMail =
      insert(std::make_unique<Button>(app, Value("email"), bw, bh, "namazDoneSmall",
                                      live(this, [](LayerOrderInfo& l, const Value&) { l.mail(); })),
             "bMail");
  auto& bCall =
      insert(std::make_unique<Button>(app, Value("позвонить"), bw, bh, "namazDoneSmall",
                                      live(this, [](LayerOrderInfo& l, const Value&) { l.call(); })),
             "bCall");
  bMail.x = x0;
  bCall.x = x0 + bw + 20;
  bMail.y = bCall.y = by;
  bottomBar(
      app, *this,
      {{"<", 1, "namazDone", live(this, [](LayerOrderInfo& l, const Value&) { l.remove(); }), "bBack"}});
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
    const double wrap = cw - 40 - (i >= EMAIL ? cw / 5 : 0);
    auto txt = std::make_unique<Text>(app_, Value(value), wrap, "lobbyText");
    const double h = std::max(txt->height(), 40.0) + 60;
    auto& bg = card_->insert(makeRect(cw, h), "row" + std::to_string(i + 1));
    bg.fill = uikit::colorPaint(app_, "black");
    bg.alpha = 0.1;
    bg.y = y;
    bg.onTap = live(this, [i](LayerOrderInfo& l, const eng::TapEvent&) {
      l.edit(i);
      return true;
    });
    auto& t = card_->insert(std::move(txt), "txt" + std::to_string(i + 1));
    t.isHitTestable = false;
    t.x = 20;
    t.y = y + 30;
    y += h + 30;
  }
  card_->x = (_W - cw) / 2;
  card_->y = kHeaderH + 30;
  if (veil_) veil_->toFront();
}

void LayerOrderInfo::edit(int row) {
  if (isClosing() || row < 0 || row > 3) return;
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

void LayerOrderInfo::beforeClose() {
  takeFields();
  for (auto* f : fields_) f->isVisible = false;
  app_.rt.native.keyboard().setFocus(nullptr);
}

}  // namespace app::rental
