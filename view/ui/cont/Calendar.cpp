/*
 * Lays out one month as a title, a row of weekday names and a grid of day cells, all computed once
 * in the constructor. Each cell stacks its faces and changes its look through their alphas alone.
 * The public day methods turn a loose value into a number with dayOf, find the cell by its name
 * and do nothing when either step fails.
 */
#include "view/ui/cont/Calendar.h"

#include <cmath>

#include "engine/anim/Easing.h"
#include "engine/host/Runtime.h"
#include "run/App.h"
#include "main/Narrow.h"
#include "view/ui/panel/TextBar.h"
#include "view/ui/text/Text.h"

namespace app {

const char* const Calendar::kMonths[12] = {"Январь", "Февраль", "Март",     "Апрель",  "Май",    "Июнь",
                                           "Июль",   "Август",  "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"};
const char* const Calendar::kWeekdays[7] = {"Пн", "Вт", "Ср", "Чт", "Пт", "Сб", "Вс"};

CalendarDay::CalendarDay(App& app, int day, double width, double height) : id(day) {
  struct Face {
    const char *name, *font, *color;
  };
  // The order matters twice: the accessors index faces_ by it, and later faces are inserted over
  // earlier ones.
  static const Face faces[5] = {{"boxActive", "calActive", "calendBoxActive"},
                                {"boxInactive", "calInactive", "calendBoxInactive"},
                                {"boxNormal", "calNormal", "calendBoxNormal"},
                                {"boxSelected", "calActive", "calendBoxSelected"},
                                {"boxMarker", "calActive", "calendBoxMarker"}};
  for (int i = 0; i < 5; ++i) {
    auto bar = std::make_unique<TextBar>(app, width, height, day, faces[i].font, faces[i].color, 6);
    faces_[i] = &insert(std::move(bar), faces[i].name);
  }
  // The normal and inactive faces both start opaque, so a new cell needs setNormal or setInactive
  // to settle its look; the calendar calls one of them for each day.
  boxSelected().alpha = 0;
  boxMarker().alpha = 0;
  auto bg = std::make_unique<eng::Rect>(width, height);
  bg->alpha = 0.01;
  bg_ = &insert(std::move(bg), "bg");
}

void CalendarDay::setNormal() {
  boxNormal().alpha = 1;
  boxInactive().alpha = 0;
  markDirty();
}
void CalendarDay::setInactive() {
  boxNormal().alpha = 0;
  boxInactive().alpha = 1;
  markDirty();
}
// The active face lies at the bottom and keeps its alpha, so hiding the two looks above it is what
// reveals it. The selection mark is separate and stays as it was.
void CalendarDay::setActive() {
  boxNormal().alpha = 0;
  boxInactive().alpha = 0;
  markDirty();
}
void CalendarDay::markerOn() {
  boxSelected().alpha = 1;
  markDirty();
}
void CalendarDay::markerOff() {
  boxSelected().alpha = 0;
  markDirty();
}
std::string CalendarDay::look() const {
  if (boxNormal().alpha > 0) return "normal";
  if (boxInactive().alpha > 0) return "inactive";
  return "active";
}

Calendar::Calendar(App& app, double width, double height, OnDayTap onDayTap, std::optional<int> m,
                   std::optional<int> y)
    : todayDate(today()), app_(app), onDayTap_(std::move(onDayTap)) {
  // The range check also guards the kMonths index below: a month of 13 falls back to today's
  // month, while a given year is taken as it is.
  month = m && *m >= 1 && *m <= 12 ? *m : todayDate.month;
  year = y ? *y : todayDate.year;
  days = daysInMonth(month, year);
  firstColumn_ = weekdayOf(year, month, 1);
  const double g = kGap;
  // Seven gaps are taken off, one per column, so the last column has a gap after it too. A width
  // of 770 gives cells of 100 that step by 110, the last ending at 760.
  w_ = (width - 7 * g) / 7;

  auto top = std::make_unique<eng::Group>();
  auto& title =
      top->insert(std::make_unique<Text>(app, std::string(kMonths[month - 1]) + " " + std::to_string(year),
                                         width, "calendarMonth", HAlign::Center),
                  "topHeader");
  const double titleBottom = title.height();
  insert(std::move(top), "topHeader");

  auto row = std::make_unique<eng::Group>();
  double rowH = 0;
  for (int i = 0; i < 7; ++i) {
    auto day = std::make_unique<eng::Group>();
    auto label = std::make_unique<Text>(app, kWeekdays[i], w_, "calendarHeader", HAlign::Center);
    auto bg = std::make_unique<eng::Rect>(w_, label->height() + 2 * g);
    bg->alpha = 0.01;
    label->y = (bg->height() - label->height()) / 2;
    rowH = bg->height();
    day->insert(std::move(bg), "bg");
    day->insert(std::move(label), "label");
    day->x = (w_ + g) * i;
    row->insert(std::move(day), "day" + std::to_string(i + 1));
  }
  row->y = titleBottom + 6 * g;
  const double rowBottom = row->y + rowH;
  insert(std::move(row), "daysHeader");

  // Room for six weeks, whatever the title takes.
  h_ = (height - (rowH + g) - 6 * g) / 6;
  const double firstTop = rowBottom + 3 * g;
  const long long todayN = daysFromCivil(todayDate.year, todayDate.month, todayDate.day);
  // If the 1st is a Wednesday, column starts at 3, and with cells 100 wide its x is 110 * 2 = 220.
  // The 5th fills column 7, so the 6th goes to column 1 of the next week.
  int column = firstColumn_, week = 0;
  for (int d = 1; d <= days; ++d) {
    auto c = std::make_unique<CalendarDay>(app, d, w_, h_);
    c->x = (w_ + g) * (column - 1);
    c->y = firstTop + week * (h_ + g);
    // Columns 6 and 7, Saturday and Sunday, are slightly faded.
    c->alpha = column >= 6 ? 0.8 : 1;
    if (daysFromCivil(year, month, d) <= todayN)
      c->setNormal();
    else
      c->setInactive();
    // The handler is set whatever the cell's look, so inactive days report their taps too.
    c->bg().onTap = eng::live(this, [d](Calendar& cal, const eng::TapEvent&) {
      cal.app_.console("id=" + std::to_string(d));
      if (cal.onDayTap_) {
        // The copy keeps the function alive through the call even if the callback destroys the
        // calendar.
        auto cb = cal.onDayTap_;
        cb(DateTriple{d, cal.month, cal.year});
      }
      return true;
    });

    // cell() looks days up by this name, so the two must change together.
    insert(std::move(c), "r" + std::to_string(d));
    if (++column > 7) {
      column = 1;
      ++week;
    }
  }
}

std::optional<int> Calendar::dayOf(const Value& day) {
  if (day.is_number_integer() || day.is_number_unsigned()) return narrow<int>(day.get<double>());
  if (day.is_number_float()) {
    double v = day.get<double>();
    // 3.0 is taken as 3, while 3.5 and NaN fail the floor comparison. The limit keeps infinities
    // and values too large for an int away from the cast.
    if (std::floor(v) == v && std::abs(v) < 1e6) return static_cast<int>(v);
    return std::nullopt;
  }
  if (day.is_string()) {
    const std::string& s = day.get_ref<const std::string&>();
    // Six digits at most fit an int, so std::stoi can neither overflow nor throw. "07" gives 7,
    // while "-1" and " 5" are turned down.
    if (s.empty() || s.size() > 6 || s.find_first_not_of("0123456789") != std::string::npos)
      return std::nullopt;
    return std::stoi(s);
  }
  return std::nullopt;
}

CalendarDay* Calendar::cell(int day) const {
  return day < 1 || day > days ? nullptr : dynamic_cast<CalendarDay*>(find("r" + std::to_string(day)));
}

CalendarDay* Calendar::named(const Value& day) const {
  auto d = dayOf(day);
  return d ? cell(*d) : nullptr;
}

void Calendar::setDay(const Value& day) {
  if (auto* c = named(day)) c->setActive();
}
void Calendar::markDay(const Value& day) {
  if (auto* c = named(day)) c->markerOn();
}
void Calendar::unmarkDay(const Value& day) {
  if (auto* c = named(day)) c->markerOff();
}

void Calendar::bump(const Value& day) {
  auto* c = named(day);
  if (!c) return;
  // The flash starts at full alpha at once and fades over 1200 ms, so a repeated bump begins from
  // full again.
  c->boxMarker().alpha = 1;
  eng::TweenSpec s;
  s.set(eng::Prop::Alpha, 0);
  s.time = 1200;
  s.easing = eng::easing::inOutCubic;
  bumps_.push_back(app_.rt.tweens.to(c->boxMarker(), std::move(s)));
  // Handles are kept per flash, so several days can flash together; dropping the finished ones on
  // each bump stops the list from growing with use.
  std::erase_if(bumps_, [](const eng::TweenHandle& h) { return !h.active(); });
}

Value Calendar::getData() const { return Value{{"month", month}, {"year", year}}; }

}  // namespace app
