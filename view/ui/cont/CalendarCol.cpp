/*
 * Shows one month's Calendar on a white page and replaces it when a swipe changes the month. The
 * constructor settles the opening month and year, wires the swipe and the back key, then calls
 * show(0). Later swipes call show() with 1 or -1, which steps the month, drops the old grid and
 * slides a new one in. A tapped day goes to the creator's callback and leaves the page up, while
 * the back key takes the page away before it reports.
 */
#include "view/ui/cont/CalendarCol.h"

#include "engine/anim/Easing.h"
#include "engine/host/Runtime.h"
#include "run/App.h"
#include "main/Records.h"
#include "view/ui/UiKit.h"

namespace app {

namespace {
// A value that is no object, or lacks the key, gives nothing, so callers can tell an absent member
// from a number.
std::optional<int> member(const Value& date, const char* name) {
  if (!date.is_object() || !date.contains(name)) return std::nullopt;
  return Calendar::dayOf(date[name]);
}
}  // namespace

CalendarCol::CalendarCol(App& app, const Value& date, OnDayTap onDayTap, OnMade onMade)
    : app_(app), date_(date), onDayTap_(std::move(onDayTap)), onMade_(std::move(onMade)) {
  printr(app.rt.trace, date, "CalendarCol");
  const DateTriple now = today();
  auto m = member(date, "month");
  auto y = member(date, "year");
  // Month and year fall back separately: month 13 with year 2030 opens on the current month of
  // 2030. The year has no range check.
  month = m && *m >= 1 && *m <= 12 ? *m : now.month;
  year = y ? *y : now.year;

  const Layout l = uikit::layoutOf(app);
  auto bg = std::make_unique<eng::Rect>(l.getScreenW(), l.getScreenH());
  bg->fill = uikit::colorPaint(app, "white");
  bg_ = &insert(std::move(bg), "bg");
  // The page covers the caller's screen: a tap beside the grid ends here.
  bg_->onTap = [](const eng::TapEvent&) { return true; };
  calendar_ = &insert(std::make_unique<eng::Group>(), "calendar");

  swipe_ = std::make_unique<Swipe>(app, *bg_, [this](const std::string& word) {
    if (word == "right") show(1);
    if (word == "left") show(-1);
  });
  keys_ = app.rt.input.addKeyListener(
      [this](const eng::KeyEvent& e) {
        if (e.keyName != "back") return false;
        // Only the press closes the page; the key's other phases just return true.
        if (e.phase != eng::KeyEvent::Phase::Down) return true;
        // Copied first, since remove() may end this object and its members.
        auto cb = onDayTap_;
        remove();
        if (cb) cb(std::nullopt);
        return true;
      },
      lifeToken());
  show(0);
}

CalendarCol::~CalendarCol() = default;

Calendar* CalendarCol::cal() const { return dynamic_cast<Calendar*>(calendar_->find("cal")); }

void CalendarCol::show(int direction) {
  if (direction > 0) {
    // Day 1 exists in every month, so the step starts from a valid date. The year is read back
    // too, as a step may cross its end.
    DateTriple n = nextMonth({1, month, year});
    month = n.month;
    year = n.year;
  } else if (direction < 0) {
    DateTriple p = previousMonth({1, month, year});
    month = p.month;
    year = p.year;
  }
  // The running slide ends before the grid it moves is removed.
  slide_.cancel();
  if (auto* old = cal()) calendar_->removeChild(old);
  const Layout l = uikit::layoutOf(app_);
  const double w = 0.8 * l.getContentW(), h = 0.6 * l.getScreenH();
  auto c = std::make_unique<Calendar>(app_, w, h,
                                      eng::live(this,
                                                [](CalendarCol& me, const DateTriple& d) {
                                                  if (!me.onDayTap_) return;
                                                  auto cb = me.onDayTap_;
                                                  cb(d);
                                                }),
                                      month, year);
  const double x
 = (l.getScreenW() - w) / 2;
  c->y = (l.getScreenH() - h) / 2;
  auto m = member(date_, "month");
  auto y = member(date_, "year");
  // The day is marked only while the shown month is the date's own; a date without a day marks
  // today's day number there.
  if (m && y && *m == month && *y == year) {
    auto d = member(date_, "day");
    c->setDay(d ? *d : today().day);
  }
  Calendar& made = calendar_->insert(std::move(c), "cal");
  if (direction == 0) {
    made.x = x;
  } else {
    // A new grid starts half off the edge it enters from. With a screen 1000 wide and a grid 800
    // wide, it slides to 100 from 600 (next) or from -400 (previous).
    made.x = direction > 0 ? l.getScreenW() - w / 2 : -w / 2;
    eng::TweenSpec s;
    s.set(eng::Prop::X, x);
    s.time = 800;
    s.easing = eng::easing::outQuint;
    slide_ = app_.rt.tweens.to(made, std::move(s));
  }
  // Runs for every grid made, not just the first, so the creator can dress each month anew.
  if (onMade_) {
    auto cb = onMade_;
    cb(made);
  }
}

void CalendarCol::setDay(const Value& day) {
  if (auto* c = cal()) c->setDay(day);
}
void CalendarCol::bump(const Value& day) {
  if (auto* c = cal()) c->bump(day);
}

void CalendarCol::stop() {
  if (swipe_) swipe_->cancel();
  swipe_.reset();
  keys_.cancel();
  slide_.cancel();
}

void CalendarCol::remove() {
  stop();
  removeSelf();
}

}  // namespace app
