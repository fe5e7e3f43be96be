#pragma once
// The device's local notifications: reminders the system shows at a given
// time, with a text and one of three sounds chosen by kind.
#include <ctime>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Lifetime.h"
#include "engine/core/Trace.h"
#include "engine/plugins/Notifications.h"
#include "main/Dates.h"

namespace app {

// A moment as the notification plug-in takes it: a calendar time in UTC.
struct CalendarTime {
  int year = 1970, month = 1, day = 1;  // month 1 to 12, day 1 to 31
  int hour = 0, minute = 0, second = 0;
};

class Notificator : public eng::Tracked {
 public:
  using Now = std::function<std::time_t()>;

  // Listens to the notification events and cancels everything scheduled
  // before. `now` is the wall clock in seconds (tests fix it).
  Notificator(eng::Notifications& plugin, eng::Trace& trace, Now now = [] { return wallNow(); });

  // kind 1: no sound, 2: "data/sound/event.mp3", 3: "data/sound/azan.mp3".
  static std::string soundOf(int kind);

  // In `seconds` from now; the notification's id, nothing when refused.
  std::optional<int> setAlert(const std::string& text, int kind, double seconds);
  // At that calendar time; nothing for a date that does not exist or a moment
  // that is not in the future.
  std::optional<int> setAlert(const std::string& text, int kind, const CalendarTime& at);
  // At `time` (seconds since the epoch) less `minutesBefore`; nothing when
  // that moment is not in the future.
  std::optional<int> setDateAlert(const std::string& text, int kind, std::time_t time, double minutesBefore);
  void removeAlert(int id);
  void clearAlerts();

 private:
  eng::Notifications& plugin_;
  eng::Trace& trace_;
  Now now_;
  eng::Handle listener_;
};

}  // namespace app
