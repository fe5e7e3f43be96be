/*
 * Edits one goods record that the caller shares, either a group header with a name alone or an
 * entry with an active switch and two options. The active switch writes to the record at once,
 * whereas the name and the options stay in their controls until remove() collects them.
 * setOption() keeps an option row's flag and its controls in step, for taps and for the first
 * build alike. The controls are held weakly and tested before use.
 */
#include "view/screens/booking/EditRecWin.h"

#include <algorithm>

#include "main/Money.h"
#include "main/Narrow.h"
#include "model/booking/Goods.h"
#include "model/booking/Vocabulary.h"
#include "run/App.h"
#include "view/ui/UiKit.h"
#include "view/ui/cont/Stepper.h"
#include "view/ui/cont/SwitchDot.h"
#include "view/ui/text/Text.h"
#include "view/ui/text/TextField.h"

namespace app::booking {

namespace {

Value unitLabels() {
  Value v = Value::array();
  for (const auto& u : units()) v.push_back(u);
  return v;
}

// A field that no longer stands reads as 0.
double numberIn(const eng::Weak<eng::NativeField>& f) { return f.get() ? onlyNumbers(f.get()->text()) : 0; }

}  // namespace

// The record must not be null, as it is read at once. isHeader() looks at *rec_ because the
// parameter has been moved from by then; this relies on rec_ being declared before header_.
EditRecWin::EditRecWin(App& app, std::shared_ptr<Value> rec, Done done)
    : Window(app, "EditRecWin"), rec_(std::move(rec)), done_(std::move(done)), header_(isHeader(*rec_)) {
  double W = L.getScreenW(), cw = L.getContentW();
  band(80, "roomsHeaderBg", 0.5);
  // Right of the back button, up to the switch (a header has none), dark on
  // the half-transparent band.
  const double titleX = W / 5, titleW = W - (header_ ? 10 : 100) - titleX;
  // One line on the band: a title longer than the room shrinks to fit it.
  auto& t = insert(std::make_unique<Text>(app_, header_ ? "Правка названия группы" : "Правка товара",
                                          std::nullopt, "calOrderHeader", HAlign::Left, "dark"),
                   "title");
  // With W = 640 an entry's title has 640 - 100 - 128 = 412 to fit in, so a text 515 wide is
  // scaled by 0.8. The outer min keeps a short title at its own size, and the inner max avoids a
  // division by zero.
  double fit = std::min(1.0, titleW / std::max(1.0, t.width()));
  t.xScale = t.yScale = fit;
  t.x = titleX + (titleW - fit * t.width()) / 2;
  t.y = (80 - fit * t.height()) / 2;
  backButton(10, 10, W / 5 - 20, 60, eng::live(this, [](EditRecWin& s, const Value&) { s.remove(); }));

  auto& sw = insert(std::make_unique<SwitchDot>(
                        app_, 80, 60, "switchLightBg",
                        eng::live(this, [](EditRecWin& s, bool on) { (*s.rec_)["active"] = on ? 1 : 0; })),
                    "switch");
  sw.x = W - 10 - 80;
  sw.y = 10;
  // A header cannot be switched off: its switch is hidden and the record is set active, whatever
  // it held before.
  if (header_) {
    sw.isVisible = false;
    (*rec_)["active"] = 1;
  } else if (!isActive(*rec_)) {
    sw.setActive(false);
  }

  FieldOptions opt;
  opt.align = "left";
  opt.owner = this;
  opt.name = "nameField";
  auto& name = TextField(app_, rec_->value("name", Value("")), cw, 80, 40, "Название", opt);
  name.x = (W - cw) / 2;
  name.y = 112;
  name_ = &name;

  // A header gets no option rows. remove() tests the same flag, so it leaves a header's "options"
  // as they were instead of writing two empty ones.
  if (header_) return;
  // A named empty array, so that both branches below are lvalues and the reference binds without a
  // copy of the record's options.
  const Value none = Value::array();
  const Value& options = rec_->contains("options") ? (*rec_)["options"] : none;
  double y = 112 + 80 + 20;
  // Both rows are built, at y = 212 and 322, even when the record has fewer options; a missing one
  // starts from offOption(). Options after the second are not shown.
  for (size_t i = 0; i < 2; ++i, y += 110)
    optionRow(i, options.is_array() && options.size() > i ? options[i] : offOption(), y);
}

// Lays out one row from left to right: switch, amount, unit stepper, price. For cw = 600 the
// switch and each field are 60 wide and the stepper 320; with three gaps of 20 that makes 560,
// which leaves 20 free at either end of the plate.
void EditRecWin::optionRow(size_t i, const Value& option, double y) {
  double W = L.getScreenW(), cw = L.getContentW();
  double swW = cw / 10, fieldW = (cw - (swW + 320 + 100)) / 2;
  std::string n = std::to_string(i + 1);
  OptionRow& row = rows_[i];

  auto& plate = insert(std::make_unique<eng::Rect>(cw, 100, 32), "option" + n);
  plate.fill = uikit::colorPaint(app_, "gray");
  plate.x = (W - cw) / 2;
  plate.y = y;
  // A dimmed option comes back on with a tap on its plate.
  plate.onTap = eng::live(this, [i](EditRecWin& s, const eng::TapEvent&) {
    // An option that is on ignores the tap; turning it off is left to the switch.
    if (!s.rows_[i].on) s.setOption(i, true);
    return true;
  });
  row.plate = &plate;

  double x = plate.x + (cw - (swW + 2 * fieldW + 320 + 60)) / 2;
  auto& sw = insert(
      std::make_unique<SwitchDot>(app_, swW, 80, "switchBg",
                                  eng::live(this, [i](EditRecWin& s, bool on) { s.setOption(i, on); })),
      "switch" + n);
  sw.x = x;
  sw.y = y + 10;
  row.sw = &sw;
  x += swW + 20;

  // Each call moves x on by the field's width and the gap, so the order of the calls is the order
  // on screen: the stepper has to be placed between the two.
  auto field = [&](const std::string& placeholder, const Value& v,
                   const std::string& fname) -> eng::NativeField& {
    FieldOptions o;
    o.inputType = "decimal";
    o.owner = this;
    o.name = fname + n;
    auto& f = TextField(app_, numberText(onlyNumbers(v)), fieldW, 60, 60, placeholder, o);
    f.background().fill = eng::Paint::none();
    f.background().stroke = eng::Paint::none();
    f.x = x;
    f.y = y + 20;
    x += fieldW + 20;
    return f;
  };
  row.val = &field("Выход", option.value("val", Value(0)), "val");

  int unit =
      option.value("unit", Value(1)).is_number() ? narrow<int>(option["unit"].get<double>()).value_or(1) : 1;
  // A unit outside 1..4 becomes 1, for instance 0 or 7, and remove() then stores what the stepper
  // holds.
  if (unit < 1 || unit > 4) unit = 1;
  auto& st = insert(std::make_unique<StepperObjects>(app_, 320, 80, unit, unitLabels()), "unit" + n);
  st.x = x;
  st.y = y + 10;
  row.unit = &st;
  x += 320 + 20;

  row.price = &field("Цена", option.value("price", Value(0)), "price");
  bool on = option.value("status", Value(false)).is_boolean() && option["status"].get<bool>();
  // Comes last because setOption() reaches the controls through rows_[i], which is filled by now.
  setOption(i, on);
}

// An index above 1 throws, through at(). The plate stays visible when the option goes off, since
// it is what the user taps to bring the row back; the other controls disappear but keep their
// values.
void EditRecWin::setOption(size_t i, bool on) {
  OptionRow& row = rows_.at(i);
  row.on = on;
  if (auto* p = row.plate.get()) p->alpha = on ? 0.3 : 0.2;
  if (auto* s = row.sw.get()) {
    s->isVisible = on;
    // The switch is set only when it shows the other state, so a change that it already shows is
    // not applied to it twice.
    if (s->getValue() != on) s->setActive(on);
  }
  if (auto* f = row.val.get()) f->isVisible = on;
  if (auto* f = row.price.get()) f->isVisible = on;
  if (auto* u = row.unit.get()) u->isVisible = on;
}

// Reads the controls while the window still stands, then closes and reports. The options are
// written anew from the two rows, each with exactly these four keys. An option that is off keeps
// its typed amount and price, with "status" false.
void EditRecWin::remove() {
  Value& r = *rec_;
  if (auto* n = name_.get()) r["name"] = n->text();
  if (!header_) {
    Value options = Value::array();
    for (auto& row : rows_)
      options.push_back(Value{{"status", row.on},
                              {"unit", row.unit.get() ? row.unit.get()->getValue() : 1},
                              {"val", numberIn(row.val)},
                              {"price", numberIn(row.price)}});
    r["options"] = options;
  }
  // Local copies keep the callback and the shared record usable after close().
  auto done = done_;
  auto rec = rec_;
  close();
  if (done) done(rec);
}

}  // namespace app::booking
