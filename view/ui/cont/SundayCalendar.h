#pragma once
// A self-contained month page: Sunday first, English names, the
// neighbouring months' days filling the first and the last week, and "<<"
// and ">>" push buttons that change the month. Its size sizes only the
// background; the grid and the buttons are laid out on the content area.
// Every month change rebuilds the whole page.
#include <optional>
#include <string>

#include "engine/display/Group.h"
#include "main/Dates.h"

namespace app {

class App;

class SundayCalendar : public eng::Group {
 public:
  static const char* const kMonths[12];
  static const char* const kShort[12];
  static const char* const kWeekdays[7];

  // width and height default to the screen's.
  explicit SundayCalendar(App& app, std::optional<double> width = std::nullopt,
                          std::optional<double> height = std::nullopt);

  int month, year;
  int rows = 5;
  double rowHeight = 66;

  void previous();
  void next();

  // The weekday of the 1st, Sunday = 1 ... Saturday = 7.
  static int firstColumn(int month, int year);
  // 6 when the month with its leading days does not fit 5 weeks, else 5.
  static int rowsFor(int month, int year);

 private:
  void build();
  App& app_;
  double w_, h_;
};

}  // namespace app
