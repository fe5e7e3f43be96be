#pragma once
// An embeddable month pager: the current month's Calendar with three page
// dots under it, changed by a swipe over a screen-sized area ("right" the
// next month). remove() stops the swipe and the slide and takes it away.
#include <memory>

#include "controller/gesture/Swipe.h"
#include "engine/anim/Tweens.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "view/ui/cont/Calendar.h"

namespace app {

class App;
class Dots;

class CalendarCont : public eng::Group {
 public:
  CalendarCont(App& app, double width, double height, Calendar::OnDayTap onDayTap);
  ~CalendarCont() override;

  int month, year;
  void remove();

  Calendar* cal() const;
  eng::Group* calendar() const;
  Dots& dots() const { return *dots_; }
  eng::Rect& swipeArea() const { return *area_; }

 private:
  void show(int direction);  // 1 next, -1 previous
  App& app_;
  double w_, h_;
  Calendar::OnDayTap onDayTap_;
  Dots* dots_;
  eng::Rect* area_;
  std::unique_ptr<Swipe> swipe_;
  eng::TweenHandle slide_;
};

}  // namespace app
