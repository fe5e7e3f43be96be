#pragma once
// The arithmetic trainer's statistics "stats": one day's runs from the
// results store, as a list of runs or as a summary, and the reset of that
// day. Parameters: targ ("menu": today's statistics, back to "preStats";
// otherwise back to "calendar"), day, month, year (today when not given).
#include <memory>
#include <optional>

#include "engine/scene/Scene.h"
#include "main/Dates.h"
#include "main/Value.h"

namespace app {
class App;
class Button;
class Results;
class ScrollBox;
}  // namespace app

namespace app::screens {

class Stats : public eng::Scene {
 public:
  explicit Stats(App& app);
  ~Stats() override;
  void create(eng::Group& view, const nlohmann::json& params) override;

 private:
  // A quote in the middle of the screen, for a day without runs.
  std::unique_ptr<eng::DisplayObject> makeQuote();
  // "o" in the header: clears the day shown and goes to "preStats".
  std::unique_ptr<Button> makeResetButton(bool hasRuns);
  // "=" in the bottom bar: switches between the summary and the runs.
  std::unique_ptr<Button> makeSwitchButton(bool hasRuns);
  // The runs, one entry each, and the summary, which shows first.
  void fillTabs(ScrollBox& runs, ScrollBox& sum, const Value& recs);
  std::unique_ptr<eng::DisplayObject> runEntry(const Value& rec, double width);
  std::unique_ptr<eng::DisplayObject> summary(double width);
  void switchTabs();

  App& app_;
  std::unique_ptr<Results> store_;  // the screen's own instance
  DateTriple date_;
  eng::Weak<ScrollBox> runs_, sum_;  // in the view, which may go before the scene
};

std::unique_ptr<eng::Scene> makeStats(App& app);

// The header's date: "25 января 2024".
std::string statsDateTitle(const DateTriple& d);
// The date a scene's parameters name; a part missing or not a whole number
// takes today's.
DateTriple statsDate(const Value& params, const DateTriple& today);

}  // namespace app::screens
