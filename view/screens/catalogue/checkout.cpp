#include "view/screens/catalogue/checkout.h"

#include "controller/db/Settings.h"
#include "controller/info/Flurry.h"
#include "controller/net/Mailer.h"
#include "engine/host/Runtime.h"
#include "engine/native/Utf8.h"
#include "main/Encoding.h"
#include "main/Layout.h"
#include "model/catalogue/Basket.h"
#include "run/App.h"
#include "run/Navigation.h"
#include "run/Request.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/Button.h"
#include "view/ui/button/ButtonPic.h"
#include "view/ui/cont/FormField.h"
#include "view/ui/cont/ScrollBox.h"
#include "view/ui/panel/BottomBar.h"
#include "view/ui/panel/Table.h"
#include "view/ui/panel/TextBar.h"
#include "view/ui/text/InputFieldController.h"

namespace app::screens {

std::unique_ptr<eng::Scene> makeCheckout(App& app) { return std::make_unique<CheckoutScreen>(app); }

namespace {

// Each break becomes one space, so the length stays the same: "A\r\nB" gets two spaces between A
// and B. Going byte by byte is enough for UTF-8, as neither value occurs inside a longer
// character.
std::string oneLine(std::string s) {
  for (auto& c : s)
    if (c == '\n' || c == '\r') c = ' ';
  return s;
}

// Null when the app has no databases; the callers then go on without stored details.
std::unique_ptr<db::Settings> settingsDb(App& app) {
  if (!app.dbs) return nullptr;
  return std::make_unique<db::Settings>(app.rt.fs, *app.dbs, app.rt.trace);
}

}  // namespace

CheckoutScreen::CheckoutScreen(App& app) : app_(app), lift_(std::make_unique<InputFieldController>(app)) {}

// Defined here, where Mailer and InputFieldController are complete types: the header only declares
// them, and a unique_ptr needs the full type to delete its object.
CheckoutScreen::~CheckoutScreen() = default;

std::string CheckoutScreen::mailSubject(const std::string& name, const std::string& address, double total) {
  // A line break in a subject would end the mail's header line.
  return oneLine(name + " | " + address + " | " + numberText(total) + " руб.");
}

// The typed details are escaped before they enter the HTML. `table` goes in as it stands, so it
// must already be finished HTML.
std::string CheckoutScreen::mailBody(const std::string& name, const std::string& phone,
                                     const std::string& address, double total, const std::string& table) {
  const std::string t = numberText(total);
  return "<font size='6' color='#adadad'> " + htmlEscape(address) +
         "</font><br><font size='5' color='#adadad'>&#9990;&nbsp;<a href='tel:" + htmlEscape(phone) + "'>" +
         htmlEscape(phone) + "</a>&nbsp;&nbsp;&#10072;&nbsp;&nbsp; " + htmlEscape(name) +
         "&nbsp;&nbsp;&#10072;&nbsp;&nbsp;" + t + "&nbsp;руб.</font><br><br>" + table;
}

void CheckoutScreen::create(eng::Group& view, const nlohmann::json&) {
  view_ = &view;
  auto L = uikit::layoutOf(app_);
  const double W = L.getScreenW(), H = L.getScreenH(), cw = L.getContentW();
  auto bg = std::make_unique<eng::Rect>(W, H);
  bg->fill = uikit::gradientPaint(app_, "vineScreenBgRoom");
  uikit::add(view, std::move(bg), "bg");

  auto& list = uikit::add(view, std::make_unique<ScrollBox>(app_, W, H - buttomBottomH, true, 25), "list");
  list.hideShade("top");
  list.add(std::make_unique<TextBar>(app_, W, 200, "Заказ", "mainHeaderCheck", "mainHeaderCheckout"),
           "header", true, 0);

  auto saved = settingsDb(app_);
  auto listener = eng::whileAlive(*this, [this](const eng::FieldEvent& e) {
    using P = eng::FieldEvent::Phase;
    if (e.phase == P::Began) {
      // The lower fields go above the keyboard; a tap beside them takes it away.
      for (auto* f : {phone_.get(), address_.get()})
        if (f && f->field() == e.target) lift_->show(*f);
    } else if (e.phase == P::Ended || e.phase == P::Submitted) {
      // Editing is over: the lifted field goes back and the screen takes taps again.
      if (lift_->targ()) lift_->hide();
      checkFields();
    }
  });
  auto field = [&](const char* placeholder, const char* type, const char* key, eng::Weak<FormField>& slot,
                   const char* fieldName) {
    auto& f = *list.add(std::make_unique<FormField>(app_, cw, listener, type, "left", placeholder), fieldName,
                        true, 30);
    if (saved)
      if (auto v = saved->get(key)) f.setText(*v);
    if (auto* nf = f.field()) nf->fieldName = fieldName;
    slot = &f;
  };
  field("( Ваше Имя )", "userInput", "userName", name_, "name");
  field("( Телефон )", "phone", "userPhone", phone_, "phone");
  field("( Адрес )", "userInput", "userAddress", address_, "address");
  lift_->setObjects({name_.get(), phone_.get(), address_.get()});

  std::vector<Table::Row> rows;
  double total = 0;
  if (app_.catalogue->orders) {
    for (const auto& [line, sum] : app_.catalogue->orders->getTable())
      rows.emplace_back(line, numberText(sum) + " руб.");
    total = app_.catalogue->orders->getTotal();
  }
  list.add(std::make_unique<Table>(app_, cw, rows, 10, "tableText", "tableRecBg", 0.5, 20, 20), "table", true,
           60);
  auto totalBar = std::make_unique<TextBar>(app_, cw, 100, "Итого: " + numberText(total) + " руб.",
                                            "mainHeader", "mainHeaderBgColor");
  totalBar->bg().alpha = 0.7;
  list.add(std::move(totalBar), "total", true, 10);
  list.ok(100);

  auto& bar = uikit::add(view, std::make_unique<BottomBar>(app_), "bottomBar");
  App* a = &app_;
  bar.add(W / 3, "back", [&](double w, double h) {
    // The way back is taken even when the press ends after the screen has
    // gone; only the flag needs the screen. Left from the tap on: a late
    // answer gets no veil.
    return std::make_unique<ButtonPic>(app_, "back", w, h, [this, a, token = lifeToken()](const Value&) {
      if (!token.expired()) leaving_ = true;
      gotoScreen(*a, "basket");
    });
  });
  auto& order = bar.add(2 * W / 3, "order", "ЗАКАЗАТЬ", "buttonAction",
                       eng::whileAlive(*this, [this](const Value&) { send(); }));
  orderBtn_ = &order;
  order.disable();
  checkFields();
}

// The fields appear only once the scene has come in, and hide() takes them away as soon as it
// starts to leave, so they do not stand over the change of screens.
void CheckoutScreen::show(eng::ScenePhase phase) { showFields(phase == eng::ScenePhase::Did); }

void CheckoutScreen::hide(eng::ScenePhase phase) {
  if (phase != eng::ScenePhase::Will) return;
  leaving_ = true;
  showFields(false);
}

void CheckoutScreen::showFields(bool on) {
  for (auto* f : {name_.get(), phone_.get(), address_.get()})
    if (f) f->isVisible = on;
}

// A field that is gone reads as empty text, which cannot pass the check.
std::string CheckoutScreen::text(const eng::Weak<FormField>& f) const {
  auto* p = f.get();
  return p ? p->getText() : "";
}

void CheckoutScreen::checkFields() {
  auto* b = orderBtn_.get();
  if (!b) return;
  const std::string name = text(name_), phone = text(phone_), address = text(address_);
  const size_t digits = eng::utf8::count(phone);
  const bool ok = !name.empty() && !address.empty() && (digits == 11 || digits == 12) && app_.catalogue->orders &&
                  !app_.catalogue->orders->records.empty() && !sending_;
  if (ok)
    b->enable();
  else
    b->disable();
}

void CheckoutScreen::send() {
  if (sending_) return;
  const std::string name = text(name_), phone = text(phone_), address = text(address_);
  if (auto db = settingsDb(app_)) {
    db->set("userName", name);
    db->set("userPhone", phone);
    db->set("userAddress", address);
    db->set("order", "Имя: " + name + "\nТелефон: " + phone + "\n" + address);
  }
  if (!app_.catalogue->orders) return;
  app_.catalogue->orders->save();
  // Off from the tap until the relay answers: a double tap sends one mail.
  sending_ = true;
  checkFields();
  const double total = app_.catalogue->orders->getTotal();
  auto token = lifeToken();
  App* a = &app_;
  // The run's sender: the order goes even when the user leaves at once, and
  // its answer is told then too, so the screen's life is checked inside.
  runMailer(app_).sendMail(mailSubject(name, address, total),
                           mailBody(name, phone, address, total, app_.catalogue->orders->getHTML()),
                           [this, a, token](const std::string& reply) {
                             if (!token.expired() && !leaving_) return sent(reply);
                             sentAway(*a, reply);
                           });
}

void CheckoutScreen::sentAway(App& app, const std::string& reply) {
  if (relayAccepted(reply)) {
    if (app.Inf) app.Inf->say("Заказ отправлен");
    if (app.Stat) app.Stat->add("purchase");
  } else if (reply == "403" || reply == kNetworkError) {
    app.rt.native.alerts().show("Нет связи", "Проверьте подключение и повторите заказ", {"OK"});
  }
}

void CheckoutScreen::sent(const std::string& reply) {
  sending_ = false;
  checkFields();
  App* a = &app_;
  if (relayAccepted(reply)) {
    showFields(false);
    if (app_.blockScreen)
      app_.blockScreen->thankYouScreen([a] {
        gotoScreen(*a, "lobby");
        if (a->blockScreen) a->blockScreen->unBlock();
      });
    if (app_.Stat) app_.Stat->add("purchase");
    return;
  }
  if (reply == "403" || reply == kNetworkError) {
    showFields(false);
    // The veil is the run's: it lifts also when the screen has gone meanwhile.
    auto token = lifeToken();
    if (app_.blockScreen)
      app_.blockScreen->noConnectScreen([this, a, token] {
        if (a->blockScreen) a->blockScreen->unBlock();
        if (!token.expired()) showFields(true);
      });
    app_.rt.native.alerts().show("Нет связи", "Проверьте подключение и повторите заказ", {"OK"});
  }
}

}  // namespace app::screens
