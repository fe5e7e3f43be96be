#pragma once
// The month grid the features pick a day with: Monday first, Russian names,
// one cell per day ("r" + the day) with a normal, an inactive and an active
// look, a selection mark and a flash. A tap hands {day, month, year} on.
// Days up to today start normal, later days inactive (full dates compared,
// so a past year is all normal and a future one all inactive).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Tweens.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "main/Dates.h"
#include "main/Value.h"

namespace app {

class App;
class TextBar;

// One day of the grid: five faces of its size (bottom to top) and the tap target.
class CalendarDay : public eng::Group {
 public:
  CalendarDay(App& app, int day, double width, double height);
  int id;
  TextBar& boxActive() const { return *faces_[0]; }
  TextBar& boxInactive() const { return *faces_[1]; }
  TextBar& boxNormal() const { return *faces_[2]; }
  TextBar& boxSelected() const { return *faces_[3]; }
  TextBar& boxMarker() const { return *faces_[4]; }
  eng::Rect& bg() const { return *bg_; }

  void setNormal();
  void setInactive();
  void setActive();
  void markerOn();
  void markerOff();
  // "normal", "inactive" or "active", by the faces' alphas.
  std::string look() const;

 private:
  TextBar* faces_[5];
  eng::Rect* bg_;
};

class Calendar : public eng::Group {
 public:
  using OnDayTap = std::function<void(const DateTriple& date)>;
  static constexpr double kGap = 10;
  static const char* const kMonths[12];
  static const char* const kWeekdays[7];

  // month and year default to today's (the run's wall clock).
  Calendar(App& app, double width, double height, OnDayTap onDayTap, std::optional<int> month = std::nullopt,
           std::optional<int> year = std::nullopt);

  int month, year;
  DateTriple todayDate;  // read once, at construction
  int days;              // of the shown month

  // A day as a number or a text of digits; anything else, or a day outside
  // the month, does nothing.
  void setDay(const Value& day);
  void markDay(const Value& day);
  void unmarkDay(const Value& day);
  void bump(const Value& day);
  int getCount() const { return days; }
  // {"month": m, "year": y}
  Value getData() const;

  CalendarDay* cell(int day) const;
  // The column of the 1st (Monday 1 ... Sunday 7).
  int firstColumn() const { return firstColumn_; }
  double cellWidth() const { return w_; }
  double cellHeight() const { return h_; }

  // The day a value names, when it is a whole number or a text of digits.
  static std::optional<int> dayOf(const Value& day);

 private:
  CalendarDay* named(const Value& day) const;
  App& app_;
  OnDayTap onDayTap_;
  int firstColumn_ = 1;
  double w_ = 0, h_ = 0;
  std::vector<eng::TweenHandle> bumps_;
};

}  // namespace app
