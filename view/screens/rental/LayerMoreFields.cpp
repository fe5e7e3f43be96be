/*
 * Lays out a column of text boxes, bars and a status stepper, and writes what the user changes
 * into the shared order. Edits travel in two ways: a start date or a status goes into the info at
 * once, while typed texts are read from the boxes only in beforeClose. A tap on the start bar
 * hides the column and opens the calendar, whose callback stores the picked day, rewrites both
 * dates and shows the column again.
 */
#include "view/screens/rental/LayerMoreFields.h"

#include "engine/host/Runtime.h"
#include "run/App.h"
#include "model/rental/Vocabulary.h"
#include "engine/core/Lifetime.h"
#include "view/ui/UiKit.h"
#include "view/ui/cont/CalendarCol.h"
#include "view/ui/cont/Stepper.h"
#include "view/ui/panel/TextBar.h"
#include "view/ui/text/InputFieldController.h"
#include "view/ui/text/TextField.h"

namespace app::rental {
namespace {
// Slots of boxes_; the constructor, the listeners and beforeClose must agree on them, and the
// array has room for just these four.
enum { NAME, ADDRESS, DELIVERY, COMMENT };
}  // namespace

LayerMoreFields::LayerMoreFields(App& app, State&, std::shared_ptr<RentalOrder> order,
                                 std::function<void(RentalOrderInfo&)> onClose)
    : RentalLayer(app, "LayerMoreFields", nullptr),
      order_(std::move(order)),
      lifter_(std::make_unique<InputFieldController>(app)) {
  // The callback shares ownership of the order and does not go through the layer, so the info it
  // hands over is still there whatever happens to the layer's members.
  onClose_ = [o = order_, onClose] {
    if (onClose) onClose(o->info);
  };
  const Layout L = uikit::layoutOf(app);
  const double cw = L.getContentW(), x0 = L.getContentX(), gap = 30;
  makeBg(app, *this, boxW, boxH, "bgColorGrey", 1);
  const auto& info = order_->info;
  double y = 30;
  // Both helpers place their object at the running y, but only box moves y on; after bars the
  // caller adds 120 + gap itself, which lets two bars share a row. From y = 30 the name box (100
  // high) leads to 160, the date bars to 310, address and delivery to 440 and 570, the contact bar
  // to 720 and the comment (200 high) to 950, where the stepper stands.
  auto box = [&](int slot, const std::string& text, double h, const char* hint, const char* type,
                 const char* name) {
    BoxOptions o;
    o.inputType = type;
    o.owner = this;
    // The listener outlives the constructor, so it takes the slot by value and finds the box
    // through boxes_, not through the local references of this lambda.
    o.listener = eng::live(this, [slot](LayerMoreFields& l, const eng::FieldEvent&, const std::string& phase) {
      // The box being typed in goes up above the keyboard; the veil brings it back.
      if (phase != "began" || l.isClosing()) return;
      if (auto* b = l.boxes_[slot].get(); b && l.lifter_->targ() != b) l.lifter_->show(*b);
    });
    auto& b = TextBox(app, Value(text), cw, h, 40, hint, o);
    b.fieldName = name;
    b.x = x0;
    b.y = y;
    boxes_[slot] = &b;
    column_.emplace_back(&b);
    y += h + gap;
  };
  auto bar = [&](const char* text, double x, double w, const char* color, const std::string& name,
                 std::optional<bool> left = std::nullopt) -> TextBar& {
    auto& t =
        insert(std::make_unique<TextBar>(app, w, 120, Value(text), "textFieldButton", color, 0, left), name);
    t.x = x;
    t.y = y;
    column_.emplace_back(&t);
    return t;
  };
  box(NAME, info.name, 100, "Название", "default", "name");
  start_ = &bar("Начало", x0, cw / 2 - 1, "lightBarBg", "bStart");
  end_ = &bar("Конец", x0 + cw / 2 + 1, cw / 2 - 1, "lightBarBg2", "bEnd");
  y += 120 + gap;
  box(ADDRESS, info.address, 100, "Адрес", "default", "address");
  box(DELIVERY, info.deliveryPrice.is_number() ? toText(info.deliveryPrice) : "", 100, "Стоимость доставки",
      "phone", "delivery");
  bar("Контактное лицо", x0, cw, "lightBarBg", "bContact", true);
  y += 120 + gap;
  box(COMMENT, info.comment, 200, "Комментарий", "default", "comment");
  // The status, stepped through the five statuses; a status outside them starts at the first.
  Value labels = Value::array();
  for (const auto& st : orderStatus_objects) labels.push_back(Value::array({st.text, st.colorId}));
  const int start = info.status >= 1 && info.status <= 5 ? static_cast<int>(info.status) : 1;
  status_ = &insert(
      std::make_unique<StepperObjects>(app, cw, 160, start, std::move(labels),
                                       eng::live(this, [](LayerMoreFields& l, int index) { l.setStatus(index); })),
      "status");
  status_->x = x0;
  status_->y = y;
  column_.emplace_back(status_);
  start_->onTap = eng::live(this, [](LayerMoreFields& l, const eng::TapEvent&) {
    l.openCalendar();
    return true;
  });
  // Handed over only now that column_ is complete: an object added later would not be among those
  // the lifter is given.
  std::vector<eng::DisplayObject*> lifted;
  for (auto& o : column_) lifted.push_back(o.get());
  lifter_->setObjects(lifted);
  bottomBar(app, *this,
            {{"ОК", 1, "backBtn2", eng::live(this, [](LayerMoreFields& l, const Value&) { l.remove(); }), "bOk"}});
  writeDates();
}

// Without a start date nothing is written, and the bars keep "Начало" and "Конец". Otherwise the
// end date is derived anew from the start and info.days and stored in the info too, so an earlier
// end date is overwritten.
void LayerMoreFields::writeDates() {
  auto& info = order_->info;
  if (!info.startDate) return;
  info.endDate = nextDate(*info.startDate, info.days);
  start_->setText(Value(longDateText(*info.startDate)));
  end_->setText(Value(longDateText(*info.endDate)));
}

void LayerMoreFields::setStart(const DateTriple& d) {
  order_->info.startDate = d;
  writeDates();
}

void LayerMoreFields::setStatus(long long status) {
  if (isClosing()) return;
  order_->info.status = status;
}

// Defined here because the header only declares InputFieldController, and unique_ptr needs the
// complete type to delete it.
LayerMoreFields::~LayerMoreFields() = default;

void LayerMoreFields::showColumn(bool on) {
  for (auto& o : column_)
    if (auto* d = o.get()) d->isVisible = on;
}

void LayerMoreFields::openCalendar() {
  // A second tap while a calendar is open is ignored, so calendar_ refers to one calendar at a
  // time.
  if (isClosing() || calendar_) return;
  lifter_->hide();
  showColumn(false);
  app_.rt.native.keyboard().setFocus(nullptr);
  const DateTriple d = order_->info.startDate.value_or(today());
  Value date = Value::object();
  date["day"] = d.day;
  date["month"] = d.month;
  date["year"] = d.year;
  auto picked = eng::live(this, [](LayerMoreFields& l, std::optional<DateTriple> day) {
    // The back key has closed the calendar itself; a tapped day closes it here.
    if (auto* c = l.calendar_.get(); c && day) c->remove();
    // Cleared in both cases, picked day or back key; otherwise openCalendar could take the old
    // calendar for an open one.
    l.calendar_ = nullptr;
    if (day) l.setStart(*day);
    l.showColumn(true);
  });
  calendar_ = &insert(std::make_unique<CalendarCol>(app_, date, picked), "calendar");
}

void LayerMoreFields::beforeClose() {
  auto& info = order_->info;
  // A box that is gone reads as empty, so the checks below leave its part of the info as it was.
  auto text = [this](int i) { return boxes_[i].get() ? boxes_[i]->text() : std::string(); };
  // An emptied box keeps the earlier text.
  if (!text(NAME).empty()) info.name = text(NAME);
  if (!text(ADDRESS).empty()) info.address = text(ADDRESS);
  if (!text(COMMENT).empty()) info.comment = text(COMMENT);
  if (!text(DELIVERY).empty()) {
    // No number in the box: no delivery price, which the record keeps as the empty text.
    auto n = parseNumber(text(DELIVERY));
    // The constructor fills the box only from a numeric price, so this empty text opens as an
    // empty box next time, and closing then keeps it.
    info.deliveryPrice = n ? numberValue(*n) : Value("");
  }
  if (auto* c = calendar_.get()) c->remove();
  lifter_->hide();
  showColumn(false);
  app_.rt.native.keyboard().setFocus(nullptr);
}

}  // namespace app::rental
