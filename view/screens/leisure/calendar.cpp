/*
 * Hands the whole view to a date picker and turns its two callbacks into screen changes.
 */
#include "view/screens/leisure/calendar.h"

#include "run/App.h"
#include "run/Navigation.h"
#include "view/screens/leisure/DatePicker.h"

namespace app::screens {

std::unique_ptr<eng::Scene> makeStatsCalendar(App& app) { return std::make_unique<StatsCalendar>(app); }

void StatsCalendar::create(eng::Group& view, const nlohmann::json&) {
  App* a = &app_;
  view.insert(std::make_unique<DatePicker>(
                  app_,
                  [a](const DateTriple& d) {
                    // The keys day, month and year are the ones statsDate looks for. Because targ
                    // is not "menu", the statistics page uses this date and points its back button
                    // here.
                    gotoScreen(
                        *a, "stats",
                        Value{{"targ", "calendar"}, {"day", d.day}, {"month", d.month}, {"year", d.year}});
                  },
                  std::nullopt, std::nullopt, [a] { gotoScreen(*a, "preStats"); }),
              "datePicker");
}

}  // namespace app::screens
