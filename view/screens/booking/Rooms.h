#pragma once
// "rooms": the booking entry screen. A month calendar of the chosen day's
// month, its booked days marked; controls for the previous and next month;
// a tap on a day chooses it. From here open the day view and the seat map
// of the chosen day, and the goods list editor. Parameters: {"date": [D, M, Y]}
// (else today).
#include <nlohmann/json.hpp>

#include "engine/core/Lifetime.h"
#include "engine/scene/Scene.h"
#include "main/Dates.h"

namespace app {
class App;
class Calendar;
class Text;
}  // namespace app

namespace app::booking {

class Rooms : public eng::Scene {
 public:
  explicit Rooms(App& app) : app_(app) {}
  void create(eng::Group& view, const nlohmann::json& params) override;
  void show(eng::ScenePhase phase) override;

  // Shows the month `step` months from the shown one.
  void shiftMonth(int step);
  void choose(const DateTriple& d);
  const DateTriple& chosen() const { return date_; }
  Calendar* calendar() const { return cal_.get(); }

  // The chosen day as the params give it, else today.
  static DateTriple dateOf(const nlohmann::json& params);

 private:
  void buildCalendar(int month, int year);
  void showChosen();
  App& app_;
  eng::Group* view_ = nullptr;
  DateTriple date_;
  eng::Weak<Calendar> cal_;
  eng::Weak<Text> chosenText_;
  double calY_ = 0, calH_ = 0;
};

}  // namespace app::booking
