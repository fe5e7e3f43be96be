/*
 * Pages through months inside a larger screen, keeping the shown month and year as its state. The
 * constructor places the current month at rest, then the dots, then a swipe area on top of both. A
 * swipe calls show(), which steps the month, swaps the whole "calendar" group for a new one and
 * slides and fades it into place.
 */
#include "view/ui/cont/CalendarCont.h"

#include "engine/anim/Easing.h"
#include "engine/host/Runtime.h"
#include "run/App.h"
#include "view/ui/UiKit.h"
#include "view/ui/panel/Dots.h"

namespace app {

CalendarCont::CalendarCont(App& app, double width, double height, Calendar::OnDayTap onDayTap)
    : app_(app), w_(width), h_(height), onDayTap_(std::move(onDayTap)) {
  const DateTriple now = today();
  month = now.month;
  year = now.year;
  auto& group = insert(std::make_unique<eng::Group>(), "calendar");
  auto& cal = group.insert(std::make_unique<Calendar>(app, width, height, onDayTap_, month, year), "cal");

  const Layout l = uikit::layoutOf(app);
  auto dots = std::make_unique<Dots>(app, 3, 20, 0.2);
  const double dh = dots->height();
  dots->x = l.getScreenW() / 2;
  // With a calendar 500 high and dots 20 high, y is 500 + 120 + 10 = 630, so the row's top lies
  // six dot heights below the calendar.
  dots->y = cal.height() + 6 * dh + dh / 2;  // the row is centred on its origin
  dots->makeSiders(1.7);
  dots_ = &insert(std::move(dots), "dots");

  auto area = std::make_unique<eng::Rect>(l.getScreenW(), l.getScreenH());
  // Nearly transparent, so the month and dots show through the area lying over them.
  area->alpha = 0.01;
  area_ = &insert(std::move(area), "swipe");
  swipe_ = std::make_unique<Swipe>(app, *area_, eng::live(this, [](CalendarCont& c, const std::string& word) {
                                     if (word == "right") c.show(1);
                                     if (word == "left") c.show(-1);
                                   }));
}

CalendarCont::~CalendarCont() = default;

eng::Group* CalendarCont::calendar() const { return dynamic_cast<eng::Group*>(find("calendar")); }
Calendar* CalendarCont::cal() const {
  auto* g = calendar();
  return g ? g->findAs<Calendar>("cal") : nullptr;
}

void CalendarCont::show(int direction) {
  // There is no "stay" case here: 0 would also step back.
  const DateTriple d = direction > 0 ? nextMonth({1, month, year}) : previousMonth({1, month, year});
  month = d.month;
  year = d.year;
  slide_.cancel();
  // The old group goes before the new one takes the name "calendar", by which cal() and calendar()
  // look it up.
  if (auto* old = calendar()) old->removeSelf();
  // Below the swipe area and the dots, where the first month stood.
  auto& group = insertAt(0, std::make_unique<eng::Group>(), "calendar");
  group.insert(std::make_unique<Calendar>(app_, w_, h_, onDayTap_, month, year), "cal");
  const double sw = uikit::layoutOf(app_).getScreenW();
  // The width is read after the Calendar is inserted, as the group takes its size from it. On a
  // screen 1000 wide, a month 600 wide starts at 700 or at -300.
  group.x = direction > 0 ? sw - group.width() / 2 : -group.width() / 2;
  group.alpha = 0.3;
  eng::TweenSpec s;
  // The first month's group was left at its default place, so each later one comes to rest at x 0,
  // fully opaque.
  s.set(eng::Prop::X, 0).set(eng::Prop::Alpha, 1);
  s.time = 800;
  s.easing = eng::easing::outQuint;
  slide_ = app_.rt.tweens.to(group, std::move(s));
}

void CalendarCont::remove() {
  if (swipe_) swipe_->cancel();
  swipe_.reset();
  slide_.cancel();
  removeSelf();
}

}  // namespace app
