#pragma once
// A full-screen date chooser: a white page whose horizontal swipe changes
// the month ("right" the next one), the caller's date set active in its own
// month. The back key closes it and calls back without a date; otherwise
// the caller removes it (remove()).
#include <functional>
#include <memory>
#include <optional>

#include "controller/gesture/Swipe.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Lifetime.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "main/Dates.h"
#include "main/Value.h"
#include "view/ui/cont/Calendar.h"

namespace app {

class App;

class CalendarCol : public eng::Group {
 public:
  // A tapped day, or nothing when the chooser closed on the back key.
  using OnDayTap = std::function<void(std::optional<DateTriple> date)>;
  using OnMade = std::function<void(Calendar& cal)>;

  // date: {"day", "month", "year"}; a date without month or year opens on
  // the current month and marks no day.
  CalendarCol(App& app, const Value& date, OnDayTap onDayTap, OnMade onMade = nullptr);
  ~CalendarCol() override;

  int month, year;
  // Stops the swipe detector and the key listener and removes the chooser.
  void remove();
  void setDay(const Value& day);
  void bump(const Value& day);

  eng::Rect& bg() const { return *bg_; }
  Calendar* cal() const;

 private:
  void show(int direction);  // 0 first, 1 next, -1 previous
  void stop();
  App& app_;
  Value date_;
  OnDayTap onDayTap_;
  OnMade onMade_;
  eng::Rect* bg_;
  eng::Group* calendar_;
  std::unique_ptr<Swipe> swipe_;
  eng::Handle keys_;
  eng::TweenHandle slide_;
};

}  // namespace app
