/*
 * The common body of a booking form: order fields on the right, the menu with its sum on the left,
 * and actions in the bottom band. The constructor only stores its arguments, so build() has to run
 * before the form can be used. Typed text enters the order in takeFields(), which reports "save";
 * menu changes go into it directly and are followed by rebuildTable(). The form may be closed by
 * its own callback, which is why lifeToken() is checked after takeFields() wherever the form is
 * used again.
 */
#include "view/screens/booking/OrderForm.h"

#include <cctype>

#include "controller/net/Mailer.h"
#include "engine/host/Runtime.h"
#include "main/Money.h"
#include "model/booking/BookingMail.h"
#include "model/booking/BookingPrint.h"
#include "model/booking/BookingSettings.h"
#include "model/booking/Goods.h"
#include "run/App.h"
#include "run/Request.h"
#include "view/screens/booking/MenuList.h"
#include "view/ui/button/Button.h"
#include "view/ui/cont/ScrollBox.h"
#include "view/ui/layer/LayerChoose.h"
#include "view/ui/layer/ModalLayer.h"
#include "view/ui/panel/Table.h"
#include "view/ui/panel/TextBar.h"
#include "view/ui/text/InputFieldController.h"
#include "view/ui/text/Text.h"
#include "view/ui/text/TextField.h"

namespace app::booking {

namespace {
constexpr double kRowH = 80, kGap = 20, kFont = 40;

// A sum never breaks across lines: the blanks after its digits become no-break ones.
std::string keepSumsWhole(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    // In "1 500 ₽ x 2" the blanks before 5 and before ₽ are replaced, while the two around x stay
    // and may break. The cast matters because isdigit() is undefined for negative values, which
    // the bytes of Cyrillic text can be where char is signed.
    bool digitBefore = i > 0 && std::isdigit(static_cast<unsigned char>(s[i - 1]));
    // In UTF-8 the rouble sign takes three bytes, hence the compare over three.
    bool sumAfter = i + 1 < s.size() && (std::isdigit(static_cast<unsigned char>(s[i + 1])) ||
                                         s.compare(i + 1, 3, "\xE2\x82\xBD") == 0);
    if (s[i] == ' ' && digitBefore && sumAfter)
      out += "\xC2\xA0";
    else
      out += s[i];
  }
  return out;
}
}  // namespace

OrderForm::OrderForm(App& app, std::string kind, OrderPtr order, Done done, bool isNew, const Seat* seat)
    : Window(app, std::move(kind)),
      order_(std::move(order)),
      done_(std::move(done)),
      isNew_(isNew),
      seat_(seat) {}

// Defined here, where InputFieldController is a complete type, as deleting ifc_ requires.
OrderForm::~OrderForm() = default;

// Gives each field a listener that passes it to ifc_ when editing begins. ifc_ is tested because
// the fields are created before it.
FieldListener OrderForm::liftOnEdit() {
  return eng::live(this, [](OrderForm& s, const eng::FieldEvent& e, const std::string& phase) {
    if (phase == "began" && s.ifc_ && e.target) s.ifc_->show(*e.target);
  });
}

// Fields made here are listed in fields_, which is what lets showFields() hide them and ifc_
// manage them. A field created in another way has to be added to that list by hand, as the notes
// box is.
eng::NativeField& OrderForm::field(const std::string& placeholder, const std::string& text, double w,
                                   const std::string& type, const std::string& align,
                                   const std::string& name) {
  FieldOptions o;
  o.inputType = type;
  o.align = align;
  o.owner = this;
  o.name = name;
  o.listener = liftOnEdit();
  auto& f = TextField(app_, text, w, kRowH, kFont, placeholder, o);
  fields_.push_back(&f);
  return f;
}

// The order matters: panelH_ is needed by the fields and the menu, and rebuildTable() uses the
// menu box unchecked and fills the charge, so it comes last.
void OrderForm::build(const std::string& headerPaint, double headerAlpha, const std::string& headerTitle,
                      const std::vector<std::string>& buttons, double titleX, double titleW) {
  // What remains between the header and the bottom band, 100 each: 760 for a screen 960 high.
  panelH_ = L.getScreenH() - 200;
  buildHeader(headerPaint, headerAlpha, headerTitle, titleX, titleW);
  buildFields();
  buildMenu();
  buildBottom(buttons);
  rebuildTable();
}

void OrderForm::buildHeader(const std::string& paint, double alpha, const std::string& text, double titleX,
                            double titleW) {
  double W = L.getScreenW();
  band(100, paint, alpha);
  // A half-transparent band is light: the title is dark on it.
  title(text, 100, "calOrderHeader", titleW > 0 ? titleW : 0.6 * W, alpha < 1 ? "dark" : "");
  // A negative titleX leaves the title where title() put it, just as a titleW of 0 or less selects
  // the default width of 0.6 W.
  if (titleX >= 0) find("title")->x = titleX;
  backButton(10, 10, W / 5 - 20, 80, eng::live(this, [](OrderForm& s, const Value&) {
               // The caller hears "save" first and may close the form on it.
               auto open = s.lifeToken();
               s.takeFields();
               // If the callback has closed the form during takeFields(), calling remove() would
               // use an object that is gone.
               if (!open.expired()) s.remove("");
             }));
}

void OrderForm::buildFields() {
  double W = L.getScreenW();
  auto& panel = insert(std::make_unique<eng::Rect>(W / 2, panelH_), "panel");
  panel.x = W / 2;
  panel.y = 100;
  panel.fill = themePaint(app_, "gray");
  panel.alpha = 0.08;

  double w = W / 2 - 80, x = W / 2 + 40, y = 100 + 40;
  // topRows() and middleRows() take the next free y and return the one after their own rows, so
  // extra rows push the following ones down.
  y = topRows(x, y, w);
  const BookingOrder& o = *order_;
  // Two fields and a gap of 6 fill the column: for w = 240 each is 117 wide and the second starts
  // at x + 123.
  double half = w / 2 - 3;
  // A count or an advance of 0 is shown as an empty field, not as "0".
  auto& count =
      field("Кол-во", o.count > 0 ? numberText(o.count) : "", half, "number", "center", "countField");
  auto& prepay = field("Аванс", o.prepay && *o.prepay > 0 ? numberText(*o.prepay) : "", half, "number",
                       "center", "prepayField");
  count.x = x;
  prepay.x = x + half + 6;
  count.y = prepay.y = y;
  y += kRowH + kGap;
  y = middleRows(x, y, w);
  auto& name = field("Имя", o.name, w, "default", "left", "nameField");
  name.x = x;
  name.y = y;
  y += kRowH + kGap;
  auto& phone = field("Телефон", o.phone, w, "phone", "left", "phoneField");
  phone.x = x;
  phone.y = y;
  y += kRowH + kGap;
  BoxOptions bo;
  bo.owner = this;
  bo.listener = liftOnEdit();
  // The notes take the height that is left, but never less than one row: 760 - 240 - 30 - 200 =
  // 290 for a panel of 760.
  double notesH = std::max(kRowH, panelH_ - 3 * kRowH - 30 - 200);
  auto& notes = TextBox(app_, o.comm, w, notesH, kFont, "Заметки", bo);
  notes.x = x;
  notes.y = y;
  count_ = &count;
  prepay_ = &prepay;
  name_ = &name;
  phone_ = &phone;
  notes_ = &notes;
  fields_.push_back(&notes);
  // Created after all the fields, because setObjects() below takes the finished list of them,
  // followed by the controls.
  ifc_ = std::make_unique<InputFieldController>(app_, 0);
  std::vector<eng::DisplayObject*> objs;
  for (auto& f : fields_)
    if (auto* p = f.get()) objs.push_back(p);
  for (auto& c : controls_)
    if (auto* p = c.get()) objs.push_back(p);
  ifc_->setObjects(objs);
}

void OrderForm::buildMenu() {
  double W = L.getScreenW();
  auto& box = insert(std::make_unique<ScrollBox>(app_, W / 2, panelH_), "menuBox");
  box.y = 100;
  menuBox_ = &box;
  // The bar covers the same area as the menu box and is inserted after it. It takes the tap that
  // opens the editor, whether the menu is empty or not.
  auto& bar =
      insert(std::make_unique<TextBar>(app_, W / 2, panelH_, "Меню", "boxHeader", "mainHeaderBgColorBasket"),
             "menuBar");
  bar.y = 100;
  bar.onTap = eng::live(this, [](OrderForm& s, const eng::TapEvent&) {
    s.editMenu();
    return true;
  });
  menuBar_ = &bar;
}

void OrderForm::buildBottom(const std::vector<std::string>& buttons) {
  double W = L.getScreenW(), H = L.getScreenH();
  auto& bottom = band(100, "bottomNaviBg", 1, "bottom");
  bottom.y = H - 100;
  // The band is light: the charge takes the header's colour instead of white.
  auto& charge = insert(
      std::make_unique<Text>(app_, "", W / 2, "calOrderHeader", HAlign::Center, "roomsHeaderBg"), "charge");
  charge.y = H - 100 + (100 - charge.height()) / 2;
  charge_ = &charge;
  // As wide as a third of the fields' column.
  double bw = (W / 2 - 80 - 30) / 3;
  // Centres the row of buttons in the right half. With W = 640 each is 70 wide; three with two
  // gaps make 230, so the first starts at 480 - 115 = 365.
  double bx = 0.75 * W - (buttons.size() * bw + (buttons.size() - 1) * 10) / 2;
  // The label selects the action: "@" sends, "Х" deletes and any other text moves. Callers must
  // pass the first two exactly as written here.
  for (const auto& label : buttons) {
    auto& b = insert(std::make_unique<Button>(app_, label, bw, 60, "navibarButton",
                                              eng::live(this,
                                                        [label](OrderForm& s, const Value&) {
                                                          if (label == "@")
                                                            s.send();
                                                          else if (label == "Х")
                                                            s.remove("delete");
                                                          else
                                                            s.remove("move");
                                                        })),
                     label == "Х"   ? "bDelete"
                     : label == "@" ? "bSend"
                                    : "bMove");
    b.x = bx;
    b.y = H - 100 + 20;
    bx += bw + 10;
  }
}

// Restyles a header that is already built, finding its parts by name and skipping one that is
// absent. The title is centred again because the new text may differ in height.
void OrderForm::header(const std::string& paint, double alpha, const std::string& text) {
  if (auto* b = dynamic_cast<eng::Rect*>(find("header"))) {
    b->fill = themePaint(app_, paint);
    b->alpha = alpha;
  }
  if (auto* t = dynamic_cast<Text*>(find("title"))) {
    t->updateTxt(text);
    t->y = (100 - t->height()) / 2;
  }
}

// Brings the table, the sum and the bar in line with order_->menu, and has to follow each change
// of it. The sum is written into the order as well as onto the screen.
void OrderForm::rebuildTable() {
  BookingOrder& o = *order_;
  std::vector<Table::Row> rows;
  if (o.menu.is_array())
    for (const auto& line : o.menu) {
      if (!line.is_object()) continue;
      rows.emplace_back(keepSumsWhole(tableRowText(line)), menuCountText(line, false));
    }
  menuBox_->clear();
  if (!rows.empty()) {
    auto t =
        std::make_unique<Table>(app_, L.getScreenW() / 2 - 80, rows, 30, "tableText", "tableRecBg", 0, 20);
    menuBox_->add(std::move(t), "table", true, 40);
  }
  menuBox_->ok();
  o.charge = menuSum(o.menu);
  if (charge_) charge_->updateTxt(moneyString(o.charge));
  // Over a filled table the bar turns almost transparent instead of being removed, as its tap is
  // still what opens the editor.
  if (menuBar_) menuBar_->alpha = rows.empty() ? 1 : 0.01;
  auto* p = prepay_.get();
  auto* c = count_.get();
  // With an advance typed in, both texts are rewritten as the numbers that takeFields() would read
  // from them.
  if (p && c && !p->text().empty() && p->text() != "0") {
    p->setText(numberText(onlyNumbers(p->text())));
    c->setText(numberText(onlyNumbers(c->text())));
  }
}

// Copies the controls into the order; a field that no longer stands counts as empty text. The
// discount is reset to 0 each time.
void OrderForm::takeFields() {
  BookingOrder& o = *order_;
  auto text = [](const eng::Weak<eng::NativeField>& f) { return f.get() ? f.get()->text() : std::string(); };
  o.name = text(name_);
  o.phone = text(phone_);
  o.comm = text(notes_);
  o.count = onlyNumbers(text(count_));
  o.discount = 0;
  o.prepay = onlyNumbers(text(prepay_));
  // Has to precede the report, so that the callback receives the order complete.
  takeOwnFields();
  // Must stay the last step: the callback may close the form.
  if (done_) done_(order_, "save", false);
}

// editMenu() and send() hide the fields while another window or layer is up and show them again in
// its callback. On hiding, ifc_ is dismissed first.
void OrderForm::showFields(bool on) {
  if (!on && ifc_) ifc_->hide();
  for (auto& f : fields_)
    if (auto* p = f.get()) p->isVisible = on;
}

void OrderForm::editMenu() {
  showFields(false);
  // A fresh list for each opening, taken from the current lines, which MenuList shares with its
  // chooser to leave out entries already on the menu.
  auto ids = std::make_shared<std::vector<Value>>();
  if (order_->menu.is_array())
    for (const auto& l : order_->menu)
      if (l.is_object()) ids->push_back(l.value("id", Value()));
  openWindow<MenuList>(host(), app_, order_->menu,
                       eng::live(this,
                                 [](OrderForm& s, const Value& menu) {
                                   s.order_->menu = Value(menu);  // a copy: the editor's rows go with it
                                   s.rebuildTable();
                                   s.showFields(true);
                                 }),
                       ids);
}

void OrderForm::send() {
  // Checked before takeFields(), so being offline causes no "save".
  if (!isOnline(app_)) {
    if (app_.Inf) app_.Inf->say("Включите интернет", "critic");
    return;
  }
  // The caller hears "save" first and may close the form on it.
  auto open = lifeToken();
  takeFields();
  if (open.expired()) return;
  // Built after takeFields(), so it contains what has just been typed. The layer's callback keeps
  // its own copy of the mail.
  auto mail = bookingMail(*order_, seat_, BookingSettings::fromRaw(app_.settings.raw).mailFontUrl);
  showFields(false);
  openLayer<LayerChoose>(
      app_, std::vector<std::string>{"Email", "На принтер"},
      eng::live(this, [mail](OrderForm& s, int choice) {
        // The fields return whatever was chosen; a choice other than 1 or 2 does nothing more.
        s.showFields(true);
        if (choice == 1) {
          // The run's sender: closing the form before the relay answers loses
          // neither the mail nor its notice.
          App* a = &s.app_;
          runMailer(*a).sendMail(mail.subject, mail.body, [a](const std::string& reply) {
            if (a->Inf) a->Inf->say(relayAccepted(reply) ? "Заказ отправлен" : "Проблемы с отправкой");
          });
        } else if (choice == 2) {
          App& a = s.app_;
          // The desktop has no print dialog of its own: the page also opens in its viewer.
          if (printBooking(a.env, a.rt.plugins.printer(), mail.body, s.lifeToken()))
            a.rt.system.openURL("file://" + a.env.fs.path(kPrintFile, eng::Dir::Documents).string());
        }
      }));
}

// Closes the form and reports the action: "" for back, "delete" or "move". It does not read the
// fields, so the order goes out as it was last taken. All that the call needs is copied before
// close().
void OrderForm::remove(const std::string& action) {
  auto done = done_;
  OrderPtr order = order_;
  bool isNew = isNew_;
  close();
  if (done) done(order, action, isNew);
}

}  // namespace app::booking
