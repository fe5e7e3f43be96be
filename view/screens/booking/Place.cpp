/*
 * Draws 30 time rows by the room's places and turns pairs of taps into bookings. The records live
 * in app_.booking->ORDERS; cells_ holds the marks, and blocks_ maps an order id to the block drawn
 * for it. The first tap is kept in first_; the second leads to newBooking() or, while moving_ is
 * set, to moveTo(). A new booking is drawn at once but reaches the store only when its form
 * reports to result(), which also handles deleting, moving and repainting. places_ and colW_ must
 * be set before the grid is built, and the grid must exist before a block is drawn.
 */
#include "view/screens/booking/Place.h"

#include "controller/clock/Clock.h"
#include "engine/anim/Easing.h"
#include "engine/host/Runtime.h"
#include "main/Dates.h"
#include "main/DisplayHelpers.h"
#include "model/booking/Vocabulary.h"
#include "run/App.h"
#include "view/screens/booking/CalOrder.h"
#include "view/ui/button/Button.h"
#include "view/ui/cont/ScrollBox.h"
#include "view/ui/panel/TextBar.h"
#include "view/ui/text/Text.h"

namespace app::booking {

namespace {
// A row is 10 taller than its cell, which leaves the gap between rows; drawBlock() relies on the
// same difference.
constexpr double kRow = 110, kCellH = 100;
}

Place::Place(App& app, DateTriple date, int room, Done done)
    : Window(app, "Place"), date_(date), room_(room), done_(std::move(done)) {
  double W = L.getScreenW();
  const Room* r = roomAt(room_);
  // An unknown room counts as zero places: the time labels are still built, but there are no cells
  // and the bounds checks turn away every row and column.
  places_ = r ? static_cast<int>(r->places.size()) : 0;
  // The left fifth holds the time labels, and the rest is shared with gaps of 10. With W = 720 and
  // 5 places: (720 - 144 - 40) / 5 = 107.2, so the last column ends exactly at 720.
  colW_ = places_ ? (W - W / 5 - 10.0 * (places_ - 1)) / places_ : 0;
  buildGrid();
  buildHeader(r);
  buildFooter(r);
  buildMoveBar();
  if (app_.booking->ORDERS)
    for (const auto& o : app_.booking->ORDERS->getDayOrders(date_))
      if (o->place[0] == room_ && o->isRoomBooking()) drawBlock(o);
}

void Place::buildGrid() {
  double W = L.getScreenW(), H = L.getScreenH();
  auto& scroll = insert(std::make_unique<ScrollBox>(app_, W, H - 200), "scroll");
  scroll.y = 100;
  auto grid = std::make_unique<eng::Group>();
  grid_ = grid.get();
  // Sized before the loop, because cell(i, c) indexes straight into the vector, row by row: (r -
  // 1) * places_ + (c - 1).
  cells_.resize(static_cast<size_t>(30 * places_));
  for (int i = 1; i <= 30; ++i) {
    const TimeRow& t = *timeAt(i);
    double y = (i - 1) * kRow;
    auto& label = grid->insert(
        std::make_unique<TextBar>(app_, W / 5 - 20, kCellH, t.text, "timeLabel", "mainHeaderBgColorBasket"),
        "time" + std::to_string(i));
    label.x = 10;
    label.y = y;
    label.bgAlpha(0.1);
    if (t.minute) label.textAlpha(0.5);
    for (int c = 1; c <= places_; ++c) {
      auto& b = grid->insert(
          std::make_unique<Button>(app_, "", colW_, kCellH, "roomsButtonBox",
                                   eng::live(this, [i, c](Place& s, const Value&) { s.tapCell(i, c); })),
          "cell" + std::to_string(i) + "_" + std::to_string(c));
      b.x = W / 5 + (c - 1) * (colW_ + 10);
      b.y = y;
      b.bgAlpha(t.minute ? 0.1 : 0.2);
      cell(i, c).view = &b;
    }
  }
  // The scroll box takes ownership here; grid_ stays as a plain pointer through which drawBlock()
  // adds blocks later.
  scroll.add(std::move(grid), "grid", false, 30);
  scroll.ok();
}

void Place::buildHeader(const Room* r) {
  double W = L.getScreenW();
  band(100, "roomsHeaderBg");
  backButton(10, 10, W / 5 - 20, 80, eng::live(this, [](Place& s, const Value&) { s.remove(); }));
  for (int c = 1; c <= places_; ++c) {
    // r may be null, but then places_ is 0 and the loop body that dereferences it never runs.
    const RoomPlace& p = r->places[static_cast<size_t>(c - 1)];
    std::string full = p.name;
    App* a = &app_;
    // Up to ten columns share the width: a small font keeps the short names apart.
    auto& b = insert(std::make_unique<Button>(app_, p.shortName, colW_, 80, "roomsPlaceButton",
                                              [a, full](const Value&) { a->rt.plugins.toast().show(full); }),
                     "place" + std::to_string(c));
    b.x = W / 5 + (c - 1) * (colW_ + 10);
    b.y = 10;
  }
}

void Place::buildFooter(const Room* r) {
  double W = L.getScreenW(), H = L.getScreenH();
  auto& foot = band(100, "roomsFooterBg", 1, "footer");
  foot.y = H - 100;
  auto& name =
      insert(std::make_unique<Text>(app_, r ? r->name : "", W, "calOrderHeader", HAlign::Center), "roomName");
  name.y = H - 100 + (100 - name.height()) / 2;
  auto& day = insert(std::make_unique<Text>(app_, std::to_string(date_.day) + " " + monthName(date_.month),
                                            W - 30, "calOrderHeaderSmall", HAlign::Right),
                     "date");
  day.y = H - 100 + (100 - day.height()) / 2;
  auto& clock = insert(std::make_unique<eng::Rect>(W / 5, 100), "clockField");
  clock.fill = themePaint(app_, "roomsFooterBg");
  clock.y = H - 100;
  LocalTime now = localNow();
  auto& time = insert(std::make_unique<Text>(app_, Clock::format(now.hour, now.minute, false), W / 5,
                                             "calOrderHeaderSmall", HAlign::Center),
                      "clock");
  time.alpha = 0.8;
  time.y = H - 100 + (100 - time.height()) / 2;
  clock_ = std::make_unique<Clock>(app_);
  clock_->setTarg(time);
}

void Place::buildMoveBar() {
  double W = L.getScreenW(), H = L.getScreenH();
  auto bar = std::make_unique<eng::Group>();
  // Parked just below the screen edge; moveBar() slides it between H and H - 100.
  bar->y = H;
  auto& bbg = bar->insert(std::make_unique<eng::Rect>(W, 100), "bg");
  bbg.fill = themePaint(app_, "alertBgColor");
  makeFoo(bbg);
  auto& bt = bar->insert(std::make_unique<Text>(app_, "Отметить заново", W, "calOrderHeader", HAlign::Center),
                         "text");
  bt.y = (100 - bt.height()) / 2;
  // The Cyrillic "Х".
  auto& bx =
      bar->insert(std::make_unique<Button>(app_, "Х", W / 5 - 20, 80, "roomsButton",
                                           eng::live(this, [](Place& s, const Value&) { s.cancelMove(); })),
                  "bCancel");
  bx.x = W - (W / 5 - 20) - 10;
  bx.y = 10;
  bar_ = &insert(std::move(bar), "moveBar");
}

bool Place::marked(int r, int c) const {
  if (r < 1 || r > 30 || c < 1 || c > places_) return false;
  return cell(r, c).marked;
}

Button* Place::cellAt(int r, int c) const {
  if (r < 1 || r > 30 || c < 1 || c > places_) return nullptr;
  return cell(r, c).view.get();
}

// Null for an id that was never drawn and also for a block whose view is gone, since the map holds
// weak references.
eng::Group* Place::block(std::int64_t id) const {
  auto it = blocks_.find(id);
  return it == blocks_.end() ? nullptr : it->second.get();
}

void Place::unmarkAll() {
  for (auto& c : cells_) {
    c.marked = false;
    if (auto* b = c.view.get()) b->bgAlpha(0.1);
  }
}

// The first tap marks its cell and everything below it in that column; the second picks the end
// row from those marks. After a tap on (5, 2), a tap on (8, 2) gives rows 5 to 8, a second tap on
// (5, 2) gives one row, and a tap on (3, 2) or in another column only clears the marks.
void Place::tapCell(int r, int c) {
  if (r < 1 || r > 30 || c < 1 || c > places_) return;
  if (!first_) {
    first_ = {r, c};
    for (int i = 1; i <= 30; ++i)
      for (int k = 1; k <= places_; ++k) {
        Cell& x = cell(i, k);
        x.marked = k == c && i >= r;
        if (auto* b = x.view.get()) b->bgAlpha(x.marked ? 0.9 : 0.1);
      }
    // Only the bar goes down; moving_ is kept, so the second tap still knows that it places a
    // moved booking.
    moveBar(false);
    return;
  }
  // The mark and the start row are read before the reset and unmarkAll() wipe them.
  bool hit = cell(r, c).marked;
  int r1 = first_->first;
  first_.reset();
  unmarkAll();
  if (!hit) return;
  if (moving_) {
    // The old block has to go first: moveTo() draws the new one under the same id and overwrites
    // the entry in blocks_.
    if (auto* old = block(moving_->id)) old->removeSelf();
    moveBar(false);
    moveTo(r1, r, c);
  } else {
    newBooking(r1, r, c);
  }
}

// Both rows are inclusive, so r1 <= r2 must hold; tapCell() ensures it by accepting marked cells
// only. The record is not stored here but when the form reports.
void Place::newBooking(int r1, int r2, int c) {
  auto o = std::make_shared<BookingOrder>();
  o->ver = 2;
  o->date = date_;
  o->id = app_.booking->ORDERS ? app_.booking->ORDERS->newId(date_) : 0;
  o->pos = std::array<int, 2>{r1, c};
  o->time = {timeAt(r1)->hour, timeAt(r1)->minute};
  // time2 is the time of the last row itself, not the moment that row ends.
  o->time2 = std::array<int, 2>{timeAt(r2)->hour, timeAt(r2)->minute};
  o->event = 1;
  o->place = {room_, c};
  // Counts rows, not clock hours: rows 5 to 8 give 4.
  o->hours = r2 - r1 + 1;
  drawBlock(o);
  openForm(o, true);
}

void Place::moveTo(int r1, int r2, int c) {
  // Takes the record out of moving_, so the next pair of taps makes a new booking again.
  OrderPtr o = std::move(moving_);
  moving_.reset();
  o->pos = std::array<int, 2>{r1, c};
  o->time = {timeAt(r1)->hour, timeAt(r1)->minute};
  o->time2 = std::array<int, 2>{timeAt(r2)->hour, timeAt(r2)->minute};
  o->hours = r2 - r1 + 1;
  o->place = {room_, c};
  store(o);
  drawBlock(o);
}

void Place::drawBlock(const OrderPtr& o) {
  // Without a grid position and a row count there is nowhere to draw, and a position outside this
  // grid is skipped too.
  if (!o->pos || !o->hours) return;
  int r = (*o->pos)[0], c = (*o->pos)[1];
  if (r < 1 || r > 30 || c < 1 || c > places_) return;
  double W = L.getScreenW();
  auto g = std::make_unique<eng::Group>();
  g->x = W / 5 + (c - 1) * (colW_ + 10);
  g->y = (r - 1) * kRow;
  // Spans the gaps between its rows but not the one after the last: 4 rows give 110 * 4 - 10 =
  // 430, flush with the bottom of the fourth cell.
  auto& rect = g->insert(std::make_unique<eng::Rect>(colW_, kRow * *o->hours - 10, 4), "bg");
  const EventKind* ev = eventAt(o->event);
  rect.fill = themePaint(app_, ev ? ev->colorId : "roomsHeaderBg");
  rect.alpha = 0.5;
  auto& cap = g->insert(
      std::make_unique<Text>(app_, numberText(o->count), colW_, "orderSmallCaption", HAlign::Center),
      "caption");
  cap.y = (kCellH - cap.height()) / 2;
  // The handler shares the record with the store's caller, so the form edits the same object that
  // the block shows.
  rect.onTap = eng::live(this, [order = o](Place& s, const eng::TapEvent&) {
    s.openForm(order, false);
    return true;
  });
  // Registers the view under the order id; a redraw after a move replaces the entry.
  blocks_[o->id] = &grid_->insert(std::move(g), "block" + std::to_string(o->id));
}

void Place::openForm(const OrderPtr& order, bool isNew) {
  openWindow<CalOrder>(host(), app_, order,
                       eng::live(this, [](Place& s, const OrderPtr& o, const std::string& action,
                                          bool) { s.result(o, action); }),
                       isNew);
}

// Asks the store whether it holds the id and then updates or adds. A new booking that reports
// "save" and later "" is thus added once and updated the second time.
void Place::store(const OrderPtr& o) {
  if (!app_.booking->ORDERS) return;
  bool saved = app_.booking->ORDERS->holds(o->date, o->id) ? app_.booking->ORDERS->updateOrder(o)
                                                           : app_.booking->ORDERS->addNewOrder(o);
  if (!saved) notSaved();
}

void Place::notSaved() {
  if (app_.Inf) app_.Inf->say(kBookingNotSaved, "critic");
}

// An empty action is the form's back button: it stores like "save" and also refreshes the block. b
// may be null, so storage and move state are handled before the block is touched.
void Place::result(const OrderPtr& o, const std::string& action) {
  eng::Group* b = block(o->id);
  double W = L.getScreenW(), H = L.getScreenH();
  if (action == "delete") {
    // Out of storage now: the fly-off is only the look of it.
    if (app_.booking->ORDERS && !app_.booking->ORDERS->updateOrder(o, true)) notSaved();
    // Forgotten before the animation starts, so block() no longer finds a booking that is flying
    // off.
    blocks_.erase(o->id);
    if (!b) return;
    // The callback runs later, when the view may already be gone, hence the weak reference.
    eng::Weak<eng::Group> gone = b;
    eng::TweenSpec fly;
    fly.set(eng::Prop::X, 2 * W).set(eng::Prop::Y, -H).set(eng::Prop::XScale, 2).set(eng::Prop::YScale, 3);
    fly.delay = 100;
    fly.time = 600;
    fly.easing = eng::easing::inOutQuad;
    fly.onComplete = [gone] {
      if (auto* g = gone.get()) g->removeSelf();
    };
    tweens_.push_back(app_.rt.tweens.to(*b, std::move(fly)));
  } else if (action == "move") {
    // One move at a time: a booking already waiting comes back first, so a
    // new one that was never stored is not lost with its block.
    if (moving_ && moving_ != o) cancelMove();
    // Must follow cancelMove(), which lowers the bar and clears moving_.
    moveBar(true);
    moving_ = o;
    if (!b) return;
    eng::Weak<eng::Group> hidden = b;
    eng::TweenSpec fade;
    fade.set(eng::Prop::Alpha, 0);
    fade.delay = 100;
    fade.time = 600;
    fade.easing = eng::easing::inOutQuad;
    fade.onComplete = [hidden] {
      if (auto* g = hidden.get()) g->isVisible = false;
    };
    // Kept apart from tweens_ so that cancelMove() can stop this one fade.
    moveFade_ = app_.rt.tweens.to(*b, std::move(fade));
  } else if (action == "save") {
    store(o);
  } else if (action.empty()) {
    store(o);
    if (!b) return;
    // The names "caption" and "bg" are those given in drawBlock(); count and event may both have
    // changed in the form.
    if (auto* cap = dynamic_cast<Text*>(b->find("caption"))) cap->updateTxt(numberText(o->count));
    if (auto* rect = dynamic_cast<eng::Rect*>(b->find("bg"))) {
      const EventKind* ev = eventAt(o->event);
      rect->fill = themePaint(app_, ev ? ev->colorId : "roomsHeaderBg");
      rect->alpha = 0.5;
    }
    eng::TweenSpec bump;
    bump.set(eng::Prop::XScale, 1.2).set(eng::Prop::YScale, 1.2);
    bump.time = 300;
    tweens_.push_back(app_.rt.tweens.from(*b, std::move(bump)));
  }
}

void Place::cancelMove() {
  if (!moving_) return;
  // A fade still running would hide the block once it ends.
  moveFade_.cancel();
  if (auto* b = block(moving_->id)) {
    // A finished fade has also hidden the block, so raising alpha alone would not bring it back.
    b->isVisible = true;
    eng::TweenSpec in;
    in.set(eng::Prop::Alpha, 1);
    in.time = 300;
    in.easing = eng::easing::inOutQuad;
    tweens_.push_back(app_.rt.tweens.to(*b, std::move(in)));
  }
  // Cleared only now, because the block lookup above needs the id.
  moving_.reset();
  moveBar(false);
}

void Place::moveBar(bool show) {
  auto* bar = bar_.get();
  if (!bar) return;
  double H = L.getScreenH();
  eng::TweenSpec slide;
  slide.set(eng::Prop::Y, show ? H - 100 : H);
  slide.time = show ? 600 : 300;
  slide.easing = eng::easing::inOutQuad;
  barSlide_ = app_.rt.tweens.to(*bar, std::move(slide));
}

// Defined here because the header only forward-declares Clock, and unique_ptr needs the full type
// to destroy it.
Place::~Place() = default;

void Place::remove() {
  if (clock_) clock_->stop();
  // The callback and room are copied out first, so nothing is read from this object after close().
  auto done = done_;
  int room = room_;
  close();
  if (done) done(room);
}

}  // namespace app::booking
