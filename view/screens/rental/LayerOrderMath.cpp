/*
 * Turns a typed or stepped width and height into the sets of an order, with one slide to a set.
 * The order's sets, the slides and the current index (from 1) have to move together: a count
 * replaces the current set or appends the first, "+" appends, a deletion erases, and the slide
 * control's "move" report brings the index and the fields along. For that reason the sets are
 * changed before the slides are told. Counts and steps also copy the field texts into the shared
 * dimensions, which fill the fields of a layer opened later. The fields are hidden while the
 * element or order layer is open and return through its callback.
 */
#include "view/screens/rental/LayerOrderMath.h"

#include "engine/core/Lifetime.h"
#include "engine/host/Runtime.h"
#include "model/rental/State.h"
#include "run/App.h"
#include "view/screens/rental/LayerElements.h"
#include "view/screens/rental/LayerOrder.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/Button.h"
#include "view/ui/cont/SlideCont.h"
#include "view/ui/panel/TextBar.h"
#include "view/ui/panel/TextCircle.h"
#include "view/ui/text/Text.h"
#include "view/ui/text/TextField.h"

namespace app::rental {
namespace {

constexpr double kTop = 120, kRowH = 160, kGap = 20, kCountH = 150;
// With the values above, the count row starts at 120 + 2 * 180 = 480 and the slides at 480 + 150 +
// 20 = 650.
constexpr double kCountY = kTop + 2 * (kRowH + kGap), kSlidesY = kCountY + kCountH + kGap;
constexpr const char* kFirstSlide = "Первый пустой слайд";
// Indexes fields_. Centimetres must directly follow their metres, and width must come before
// height: openRow() and step() use m + 1, and showFields() takes i < 2 as width.
enum { WM, WCM, HM, HCM };

}  // namespace

// What differs between the two rows; m and cm are the slots of the row's fields in fields_.
struct LayerOrderMath::RowSpec {
  Row row;
  double y;
  const char* bar;
  const char* metresHint;
  int m, cm;
};

LayerOrderMath::LayerOrderMath(App& app, State& rental, std::shared_ptr<RentalOrder> order, OnDone onDone)
    : RentalLayer(app, "LayerOrderMath", nullptr),
      rental_(rental),
      order_(std::move(order)),
      isNew_(!order_) {
  // isNew_ was settled in the initialiser list, before this line fills order_, so it still tells a
  // new order from one passed in.
  if (!order_) order_ = std::make_shared<RentalOrder>(newOrder(rental.RENTAL_ORDERS().newId(), today()));
  onClose_ = [o = order_, onDone] {
    if (onDone) onDone(o);
  };
  makeBg(app, *this, boxW, boxH, "white", 1);
  buildRows();
  buildCountRow();
  buildSlides();
  buildBars();
  setBar();
  showStart();
  // Which bar fits depends on slidesShown_, which showStart() has just set.
  setBar();
}

void LayerOrderMath::buildRows() {
  // Height on top, width below; each under its bar until opened.
  const RowSpec rows[] = {{Row::Height, kTop, "--- Высота ---", "M", HM, HCM},
                          {Row::Width, kTop + kRowH + kGap, "--- Длина ---", "М", WM, WCM}};
  for (const auto& r : rows) buildRow(r);
}

// The parts fill cw exactly: for cw 1000 they are 100 for "-", 400 for metres, 300 for
// centimetres, 100 for "※" and 100 for "+". All start hidden, and the bar over them opens the row.
void LayerOrderMath::buildRow(const RowSpec& r) {
  const Layout L = uikit::layoutOf(app_);
  const double cw = L.getContentW(), x0 = L.getContentX();
  const int ri = r.row == Row::Width ? 0 : 1;
  const auto& typed = r.row == Row::Width ? rental_.dimensions.w : rental_.dimensions.h;
  const std::string tag = ri == 0 ? "w" : "h";
  double x = x0;
  x = addStepButton(r, "-", Step::Minus, "bMinus_" + tag, x);
  x = addSizeField(r, r.m, typed[0], x, cw / 2 - 100, r.metresHint, "right");
  auto& div = insert(makeRect(4, kRowH * 0.6), "div_" + tag);
  // Centred on the border between the two fields; 0.2 of the row height stays free above and
  // below.
  div.x = x - 2;
  div.y = r.y + kRowH * 0.2;
  div.isVisible = false;
  rowParts_[ri].push_back(&div);
  x = addSizeField(r, r.cm, typed[1], x, cw / 2 - 200, "СМ", "left");
  x = addStepButton(r, "※", Step::Round, "bRound_" + tag, x);
  addStepButton(r, "+", Step::Plus, "bPlus_" + tag, x);
  auto& bar = insert(
      std::make_unique<TextBar>(app_, cw, kRowH, Value(r.bar), "mainHeader", "mainHeaderBgColorBasket"),
      "bar_" + tag);
  bar.x = x0;
  bar.y = r.y;
  bar.onTap = eng::live(this, [row = r.row](LayerOrderMath& l, const eng::TapEvent&) {
    l.openRow(row, true);
    return true;
  });
  bars_[ri] = &bar;
}

// The handler copies the row and the step, since r refers to an array that is gone once
// buildRows() returns.
double LayerOrderMath::addStepButton(const RowSpec& r, const char* label, Step s, const std::string& name,
                                     double x) {
  auto& b =
      insert(std::make_unique<Button>(
                 app_, Value(label), 100, kRowH, "simpleBtnSmall",
                 eng::live(this, [row = r.row, s](LayerOrderMath& l, const Value&) { l.step(row, s); })),
             name);
  b.x = x;
  b.y = r.y;
  b.isVisible = false;
  rowParts_[r.row == Row::Width ? 0 : 1].push_back(&b);
  return x + 100;
}

double LayerOrderMath::addSizeField(const RowSpec& r, int slot, const std::string& text, double x, double w,
                                    const char* hint, const char* align) {
  FieldOptions o;
  o.inputType = "number";
  o.align = align;
  o.name = std::string(slot == WM ? "wm" : slot == WCM ? "wcm" : slot == HM ? "hm" : "hcm");
  o.owner = this;
  // "began" empties a field that reads "0", so typing starts clean, and the other branch puts "0"
  // back into an empty one. editing_ counts open edits because the focus can pass straight to
  // another field: if its "began" comes before the old field's end, the count goes 1, 2, 1 and the
  // close button stays. closeKb_ is tested because buildCountRow() makes it after the fields.
  o.listener = eng::live(this, [](LayerOrderMath& l, const eng::FieldEvent& e, const std::string& phase) {
    if (!e.target) return;
    if (phase == "began") {
      if (e.target->text() == "0") e.target->setText("");
      ++l.editing_;
      if (l.closeKb_) l.closeKb_->isVisible = true;
    } else {
      if (e.target->text().empty()) e.target->setText("0");
      if (l.editing_ > 0) --l.editing_;
      if (l.closeKb_ && l.editing_ == 0) l.closeKb_->isVisible = false;
    }
  });
  auto& f = TextField(app_, Value(text), w, kRowH, 100, hint, o);
  f.x = x;
  f.y = r.y;
  f.isVisible = false;
  fields_[slot] = &f;
  return x + w;
}

void LayerOrderMath::buildCountRow() {
  // The keyboard's close button stands at its right end.
  const Layout L = uikit::layoutOf(app_);
  const double cw = L.getContentW(), x0 = L.getContentX();
  countBtn_ =
      &insert(std::make_unique<Button>(app_, Value("РАССЧИТАТЬ"), cw, kCountH, "buttonCount",
                                       eng::live(this, [](LayerOrderMath& l, const Value&) { l.count(); })),
              "bCount");
  refreshBtn_ =
      &insert(std::make_unique<Button>(app_, Value("ОБНОВИТЬ"), cw, kCountH, "buttonCountRed",
                                       eng::live(this, [](LayerOrderMath& l, const Value&) { l.count(); })),
              "bRefresh");
  for (Button* b : {countBtn_, refreshBtn_}) {
    b->x = x0;
    b->y = kCountY;
  }
  refreshBtn_->isVisible = false;
  // Inserted after both count buttons, so it lies over their right end while a field is edited.
  closeKb_ = &insert(std::make_unique<Button>(app_, Value("Х"), 150, 150, "buttonCountClose",
                                              eng::live(this,
                                                        [](LayerOrderMath& l, const Value&) {
                                                          l.app_.rt.native.keyboard().setFocus(nullptr);
                                                        })),
                     "bCloseKb");
  closeKb_->x = x0 + cw - 150;
  closeKb_->y = kCountY;
  closeKb_->isVisible = false;
}

void LayerOrderMath::buildSlides() {
  // One card a set, and "+" at the right edge of the slides.
  const Layout L = uikit::layoutOf(app_);
  const double cw = L.getContentW(), x0 = L.getContentX();
  // The slides take what is left between the count row and the bottom bar, less one gap.
  const double slidesH = boxH - buttomBottomH - kGap - kSlidesY;
  slides_ =
      &insert(std::make_unique<SlideCont>(app_, cw, slidesH, "lobbyText", "roundMarkerBgColor",
                                          eng::live(this, [](LayerOrderMath& l, const std::string& action,
                                                             int position) { l.onSlide(action, position); })),
              "slides");
  slides_->x = x0;
  slides_->y = kSlidesY;
  auto& plus = insert(
      std::make_unique<TextCircle>(app_, 100, Value("+"), "textCircleText", "roundMarkerBgColor"), "bAddSet");
  plus.bg().onTap = eng::live(this, [](LayerOrderMath& l, const eng::TapEvent&) {
    l.plus();
    return true;
  });
  // On the card, clear of its right edge.
  plus.x = x0 + cw - 200 - kGap;
  plus.y = kSlidesY + (slidesH - 200) / 2;
  plus_ = &plus;
}

void LayerOrderMath::buildBars() {
  // One bar a case, setBar shows the one that fits.
  auto back = eng::live(this, [](LayerOrderMath& l, const Value&) { l.remove(); });
  auto est = eng::live(this, [](LayerOrderMath& l, const Value&) { l.estimate(); });
  auto del = eng::live(this, [](LayerOrderMath& l, const Value&) { l.deleteSet(); });
  bars3_[0] = &bottomBar(app_, *this, {{"<", 1, "backBtn", back, "bBack"}}, "bar1");
  bars3_[1] = &bottomBar(
      app_, *this, {{"<", 0.5, "backBtn", back, "bBack"}, {"Смета", 0.5, "backBtnBright", est, "bEstimate"}},
      "bar2");
  bars3_[2] = &bottomBar(app_, *this,
                         {{"<", 0.4, "backBtn", back, "bBack"},
                          {"Х", 0.2, "backBtnActive", del, "bDel"},
                          {"Смета", 0.4, "backBtnBright", est, "bEstimate"}},
                         "bar3");
}

void LayerOrderMath::showStart() {
  if (isNew_) {
    // The placeholder stands in for slide 1 until the first count, which writes its card over it.
    // Slides and sets therefore match from the first set on.
    slides_->add(Value(kFirstSlide));
    showSlides(false);
    if (rental_.dimensions.touched) {
      openRow(Row::Width, true);
      // Height is opened last, so its metres field ends up with the focus.
      openRow(Row::Height, true);
    }
  } else {
    if (order_->sets.empty()) slides_->add(Value(kFirstSlide));
    for (const auto& s : order_->sets) slides_->add(Value(cardText(s)));
    slides_->moveTo(Value(1));  // refills the fields from set 1
    openRow(Row::Width, false);
    openRow(Row::Height, false);
    setCountLabel(true);
    showSlides(!order_->sets.empty());
  }
}

std::vector<std::string> LayerOrderMath::cards() const {
  std::vector<std::string> out;
  for (const auto& c : slides_->cards()) out.push_back(c.resultTxt->getText());
  return out;
}

// Positions count from 1. The test for less than 1 must precede the cast, which would turn a
// negative position into a huge index. "open" ignores the position and works on the current set.
void LayerOrderMath::onSlide(const std::string& action, int position) {
  if (position < 1) return;
  if (action == "move") {
    moveTo(static_cast<size_t>(position));
  } else if (action == "open") {
    openElements();
  }
}

SizeFields LayerOrderMath::fields() const {
  auto t = [this](int i) { return fields_[i].get() ? fields_[i]->text() : std::string(); };
  return {t(WM), t(WCM), t(HM), t(HCM)};
}

void LayerOrderMath::fill(const RentalSet& s) {
  const std::string texts[4] = {s.w[0], s.w[1], s.h[0], s.h[1]};
  for (int i = 0; i < 4; ++i)
    if (auto* f = fields_[i].get()) f->setText(texts[i]);
}

// The sizes go into the shared rental state as text, unparsed. touched makes the next new order
// open with both rows uncovered.
void LayerOrderMath::storeDimensions() {
  auto f = fields();
  rental_.dimensions.w = {f.wm, f.wcm};
  rental_.dimensions.h = {f.hm, f.hcm};
  rental_.dimensions.touched = true;
}

void LayerOrderMath::openRow(Row row, bool focus) {
  const int ri = row == Row::Width ? 0 : 1;
  rowOpen_[ri] = true;
  if (bars_[ri]) bars_[ri]->isVisible = false;
  for (auto& p : rowParts_[ri])
    if (auto* o = p.get()) o->isVisible = true;
  const int m = ri == 0 ? WM : HM;
  for (int i : {m, m + 1})
    if (auto* f = fields_[i].get()) f->isVisible = true;
  if (focus)
    if (auto* f = fields_[m].get()) app_.rt.native.keyboard().setFocus(f);
}

// Showing brings back only the fields of opened rows, so none appears over a bar that is still
// closed.
void LayerOrderMath::showFields(bool on) {
  for (int i = 0; i < 4; ++i)
    if (auto* f = fields_[i].get()) f->isVisible = on && rowOpen_[i < 2 ? 0 : 1];
  if (!on) app_.rt.native.keyboard().setFocus(nullptr);
}

void LayerOrderMath::setCountLabel(bool refresh) {
  // Two buttons, one shown: a tap never removes the button it came from.
  if (countBtn_) countBtn_->isVisible = !refresh;
  if (refreshBtn_) refreshBtn_->isVisible = refresh;
}

void LayerOrderMath::setBar() {
  const size_t n = order_->sets.size();
  // 0 while nothing has been counted, 2 from two sets on, otherwise 1. The delete button thus
  // shows only when deleteSet() would leave a set behind.
  const int which = (!slidesShown_ && n == 0) ? 0 : (n > 1 ? 2 : 1);
  for (int i = 0; i < 3; ++i)
    if (bars3_[i]) bars3_[i]->isVisible = i == which;
}

void LayerOrderMath::showSlides(bool on) {
  slidesShown_ = on;
  if (slides_) slides_->isVisible = on;
  if (plus_) plus_->isVisible = on;
}

void LayerOrderMath::step(Row row, Step s) {
  if (isClosing()) return;
  // The edit ends first, so a field emptied for typing reads "0" again.
  app_.rt.native.keyboard().setFocus(nullptr);
  // Stored before the step as well, so that the typed texts are kept when stepSize() gives no
  // result and the method returns early.
  storeDimensions();
  setCountLabel(true);
  auto f = fields();
  const bool w = row == Row::Width;
  auto out = stepSize(row, s, w ? f.wm : f.hm, w ? f.wcm : f.hcm);
  if (!out) return;
  const int m = w ? WM : HM;
  if (auto* mf = fields_[m].get()) mf->setText((*out)[0]);
  if (auto* cf = fields_[m + 1].get()) cf->setText((*out)[1]);
  storeDimensions();
}

// Counts the sizes into the current set. On a new order cur_ is 1 and there are no sets, so 1 <= 0
// fails and the set is appended; the next count finds 1 <= 1 and replaces it.
void LayerOrderMath::count() {
  if (isClosing()) return;
  app_.rt.native.keyboard().setFocus(nullptr);
  // Cleared first, so a count that fails leaves no items of an earlier one.
  lastItems_.clear();
  const auto f = fields();
  auto c = countFromFields(f, rental_.sections());
  if (!c) {
    if (app_.Inf) app_.Inf->say("Укажите все значения", "critic");
    return;
  }
  storeDimensions();
  lastItems_ = c->items;
  auto& sets = order_->sets;
  RentalSet set = makeSetObj(f, *c);
  if (cur_ <= sets.size()) {
    // The new set comes from the fields alone, so the source of the set it replaces has to be
    // carried over.
    set.source = sets[cur_ - 1].source;
    sets[cur_ - 1] = std::move(set);
  } else {
    sets.push_back(std::move(set));
    cur_ = sets.size();
  }
  fill(sets[cur_ - 1]);
  slides_->update(Value(c->card));
  setCountLabel(false);
  showSlides(true);
  setBar();
}

// Appends a set whatever the current one is. When a size is missing it returns before anything
// changes, so lastItems_ also keeps its earlier items, unlike in count().
void LayerOrderMath::plus() {
  if (isClosing()) return;
  const auto f = fields();
  // The new set's elements are those of its own sizes, counted now.
  auto c = countFromFields(f, rental_.sections());
  if (!c) {
    if (app_.Inf) app_.Inf->say("Укажите все значения", "critic");
    return;
  }
  storeDimensions();
  lastItems_ = c->items;
  // The set must exist before its slide is added: moveTo() ignores a position beyond the sets, and
  // the pager's report would be lost.
  order_->sets.push_back(makeSetObj(f, *c));
  cur_ = order_->sets.size();
  fill(order_->sets.back());
  // Its slide shows its own card; the pager moves to it.
  slides_->add(Value(cardText(order_->sets.back())));
  setBar();
}

void LayerOrderMath::deleteSet() {
  if (isClosing()) return;
  auto& sets = order_->sets;
  if (sets.size() <= 1 || cur_ < 1 || cur_ > sets.size()) return;
  // Erased before the pager is told, since its report fills the fields from the new numbering.
  // Deleting the first of A, B leaves position 1, which must now read B, not A.
  sets.erase(sets.begin() + static_cast<long>(cur_ - 1));
  // The pager moves to the slide before (or stays on the first) and reports it.
  slides_->del(Value(static_cast<int>(cur_)));
  setBar();
}

// A position without a set is ignored, as for the placeholder slide of an order that has no sets;
// cur_ and the fields stay as they are.
void LayerOrderMath::moveTo(size_t index) {
  if (index < 1 || index > order_->sets.size()) return;
  cur_ = index;
  fill(order_->sets[cur_ - 1]);
}

void LayerOrderMath::openElements() {
  if (isClosing() || cur_ < 1 || cur_ > order_->sets.size()) return;
  showFields(false);
  // LayerElements gets the index from 0, while cur_ counts from 1.
  openLayer<LayerElements>(app_, rental_, order_, cur_ - 1,
                           eng::live(this, [](LayerOrderMath& l, RentalSet&) { l.showFields(true); }));
}

void LayerOrderMath::estimate() {
  if (isClosing()) return;
  // Worked out anew here, because counts, additions and deletions do not update it.
  order_->square = orderSquare(order_->sets);
  showFields(false);
  // A copy of the closing callback, which holds the order itself, so a save can report the order
  // without going through this layer.
  auto onSaved = onClose_;
  openLayer<LayerOrder>(
      app_, rental_, order_,
      eng::live(this, [](LayerOrderMath& l, std::shared_ptr<RentalOrder>) { l.showFields(true); }),
      [onSaved](std::shared_ptr<RentalOrder>) {
        if (onSaved) onSaved();
      },
      !isNew_);
}

}  // namespace app::rental
