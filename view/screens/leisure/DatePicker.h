#pragma once
// The statistics' month calendar: the days that have trainer runs are
// marked, a horizontal swipe turns the month ("right" the next, "left" the
// previous), and the cross at the bottom fades the picker out and removes
// it. Children: `bg` (swallows every touch), `calendar`, `dots`, `close`.
#include <functional>
#include <memory>
#include <optional>

#include "engine/anim/Tweens.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "main/Dates.h"

namespace app {

class App;
class Calendar;
class Swipe;

class DatePicker : public eng::Group {
 public:
  using OnDayTap = std::function<void(const DateTriple& date)>;
  // month and year: the ones shown first (today's when not given); onClosed
  // runs once the close fade has ended, just before the picker goes.
  DatePicker(App& app, OnDayTap onDayTap, std::optional<int> month = std::nullopt,
             std::optional<int> year = std::nullopt, std::function<void()> onClosed = nullptr);
  ~DatePicker() override;

  int month, year;
  double calendarY = 0;  // where the first calendar stood

  // The next or the previous month, sliding in from the right or the left.
  void turn(bool forward);
  void close();

  Calendar* calendar() const;
  eng::Rect& bg() const { return *bg_; }

 private:
  void build(std::optional<double> slideFromX);

  App& app_;
  OnDayTap onDayTap_;
  std::function<void()> onClosed_;
  eng::Rect* bg_;
  std::unique_ptr<Swipe> swipe_;
  eng::TweenHandle slide_, fade_;
  bool closing_ = false;
};

}  // namespace app
