#pragma once
// Screen changes by id and the navigation history that answers "back".
#include <deque>
#include <string>

#include "run/App.h"

namespace app {

// Opens the screen `id` with the run's cross-fade, notes it as curPage and
// keeps `params` (when given) as the scene variable "params". "back" asks the
// history; an id without a screen writes a console line and changes nothing.
void gotoScreen(App& app, const std::string& id, const Value& params = nullptr);
// Opens a screen at once, handing it {dataId, screenId}; curPage and params stay.
void gotoScreen2(App& app, const std::string& id, const Value& dataId);

struct HistoryEntry {
  std::string id;
  std::string effect;
  double timer = 0;
  double scrollPos = 0;
};

class History {
 public:
  explicit History(App& app) : app_(app) {}

  // "lobby" (or no id) empties the queue first; an id equal to the last is not added again.
  void add(const std::string& id, const std::string& effect = "", double time = -1);
  // Drops the last entry and opens the one before it.
  void back();
  double getScrollPos() const;
  void updatePos(double pos);
  void status() const;

  std::deque<HistoryEntry> queue;

 private:
  App& app_;
};

}  // namespace app
