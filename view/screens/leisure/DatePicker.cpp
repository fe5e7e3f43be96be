#include "view/screens/leisure/DatePicker.h"

#include "controller/gesture/Swipe.h"
#include "engine/anim/Easing.h"
#include "engine/host/Runtime.h"
#include "run/App.h"
#include "main/DisplayHelpers.h"
#include "model/leisure/Results.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/ButtonPic.h"
#include "view/ui/cont/Calendar.h"
#include "view/ui/panel/Dots.h"

namespace app {

DatePicker::DatePicker(App& app, OnDayTap onDayTap, std::optional<int> m, std::optional<int> y,
                       std::function<void()> onClosed)
    : app_(app), onDayTap_(std::move(onDayTap)), onClosed_(std::move(onClosed)) {
  const auto L = uikit::layoutOf(app);
  const DateTriple now = today();
  month = m && *m >= 1 && *m <= 12 ? *m : now.month;
  year = y ? *y : now.year;

  bg_ = &uikit::add(*this, std::make_unique<eng::Rect>(L.getScreenW(), L.getScreenH()), "bg");
  bg_->fill = uikit::gradientPaint(app, "datePickerBg");
  makeFoo(*bg_);
  // The picker owns its swipe.
  swipe_ = std::make_unique<Swipe>(app, *bg_, [this](const std::string& word) {
    if (word == "right") turn(true);
    if (word == "left") turn(false);
  });

  auto& cross =
      uikit::add(*this,
                 std::make_unique<ButtonPic>(app, "cross", L.getScreenW(), buttomBottomH,
                                             eng::live(this, [](DatePicker& p, const Value&) { p.close(); })),
                 "close");
  cross.scale(0.8);
  cross.y = L.getScreenH() - buttomBottomH;

  build(std::nullopt);

  alpha = 0;
  eng::TweenSpec in;
  in.set(eng::Prop::Alpha, 1);
  in.time = 600;
  in.easing = eng::easing::outQuint;
  fade_ = app.rt.tweens.to(*this, std::move(in));
}

// Swipe is only declared in the header, and its unique_ptr needs the full type here.
DatePicker::~DatePicker() = default;

Calendar* DatePicker::calendar() const { return dynamic_cast<Calendar*>(find("calendar")); }

void DatePicker::build(std::optional<double> slideFromX) {
  const auto L = uikit::layoutOf(app_);
  slide_.cancel();
  if (auto* old = find("calendar")) old->removeSelf();
  if (auto* old = find("dots")) old->removeSelf();

  auto cal = std::make_unique<Calendar>(app_, L.getContentW(), L.getScreenH() / 2,
                                        eng::live(this,
                                                  [](DatePicker& p, const DateTriple& d) {
                                                    if (!p.closing_ && p.onDayTap_) p.onDayTap_(d);
                                                  }),
                                        month, year);
  // The marked days are those of the month and year shown.
  if (app_.leisure->resultsDB) {
    const Value days = app_.leisure->resultsDB->getActiveDays(month, year);
    if (days.is_array())
      for (auto& d : days) cal->setDay(d.value("day", Value("")));
  }
  const double restX = (L.getScreenW() - cal->width()) / 2;
  if (!slideFromX) calendarY = (L.getScreenH() - cal->height()) / 2;
  cal->x = restX;
  cal->y = calendarY;
  const double calBottom = cal->y + cal->height();
  // Under the close button, so the cross stays on top.
  auto& c = insertAt(numChildren() - 1, std::move(cal), "calendar");

  auto dots = std::make_unique<Dots>(app_, 7, 20, 1);
  dots->makeSiders(1.7);
  dots->x = L.getScreenW() / 2;
  dots->y = calBottom + 6 * 20;
  insertAt(numChildren() - 1, std::move(dots), "dots");

  if (slideFromX) {
    c.x = *slideFromX;
    c.alpha = 0.3;
    eng::TweenSpec s;
    s.set(eng::Prop::X, restX).set(eng::Prop::Alpha, 1);
    s.time = 800;
    s.easing = eng::easing::outQuint;
    slide_ = app_.rt.tweens.to(c, std::move(s));
  }
}

void DatePicker::turn(bool forward) {
  if (closing_) return;
  const auto L = uikit::layoutOf(app_);
  // The day only completes the date. The year is taken over along with the month, for steps across
  // the turn of the year.
  const DateTriple shown{1, month, year};
  const DateTriple next = forward ? nextMonth(shown) : previousMonth(shown);
  if (!forward) app_.console("back");
  month = next.month;
  year = next.year;
  const double halfW = L.getContentW() / 2;
  // The start x of the slide: with a screen width of 1200 and a content width of 1000, the next
  // month starts at 700 and the previous one at -500.
  build(forward ? L.getScreenW() - halfW : -halfW);
}

void DatePicker::close() {
  if (closing_) return;
  closing_ = true;
  swipe_.reset();
  eng::TweenSpec out;
  out.set(eng::Prop::Alpha, 0);
  out.time = 600;
  out.easing = eng::easing::inCubic;
  // Bound by the picker's own tween handle.
  out.onComplete = [this] {
    auto done = std::move(onClosed_);
    removeSelf();
    if (done) done();
  };
  fade_ = app_.rt.tweens.to(*this, std::move(out));
}

}  // namespace app
