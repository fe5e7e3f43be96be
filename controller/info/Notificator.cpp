/*
 * Schedules reminders through the notification plug-in. The calendar and time_t forms turn their
 * moment into a delay from now_() and hand it to the setAlert that takes seconds, where the
 * request is built and scheduled. A refusal prints a line and returns nothing.
 */
#include "controller/info/Notificator.h"

#include "main/Dates.h"

namespace app {

Notificator::Notificator(eng::Notifications& plugin, eng::Trace& trace, Now now)
    : plugin_(plugin), trace_(trace), now_(std::move(now)) {
  // The events need no handling: the system shows the reminder itself.
  listener_ = plugin_.onNotification([](const eng::NotificationEvent&) {}, lifeToken());
  // Reminders from an earlier run go too, so callers must schedule theirs again after
  // construction.
  plugin_.cancelAll();
}

std::string Notificator::soundOf(int kind) {
  switch (kind) {
    case 2:
      return "data/sound/event.mp3";
    case 3:
      return "data/sound/azan.mp3";
    default:
      return "";
  }
}

std::optional<int> Notificator::setAlert(const std::string& text, int kind, double seconds) {
  eng::NotificationRequest req;
  req.alert = text;
  req.sound = soundOf(kind);
  req.custom = {{"type", kind}, {"msg", text}};
  auto id = plugin_.schedule(seconds, std::move(req));
  if (!id) {
    trace_.console("@ setAlert: " + id.error());
    return std::nullopt;
  }
  return id.value();
}

std::optional<int> Notificator::setAlert(const std::string& text, int kind, const CalendarTime& at) {
  const bool valid = at.year >= 1970 && at.year <= 9999 && at.day >= 1 &&
                     at.day <= daysInMonth(at.month, at.year) && at.hour >= 0 && at.hour < 24 &&
                     at.minute >= 0 && at.minute < 60 && at.second >= 0 && at.second < 60;
  if (!valid) {
    trace_.console("@ setAlert: no such calendar time");
    return std::nullopt;
  }
  // Both sides count UTC seconds from 1970: 2 January 1970, 01:00:00 is 86400 + 3600 = 90000, so
  // with now at 89940 the delay is 60.
  const long long atSeconds =
      daysFromCivil(at.year, at.month, at.day) * 86400 + at.hour * 3600 + at.minute * 60 + at.second;
  const double seconds = static_cast<double>(atSeconds - now_());
  if (seconds <= 0) {
    trace_.console("@ setAlert: the moment has passed");
    return std::nullopt;
  }
  return setAlert(text, kind, seconds);
}

std::optional<int> Notificator::setDateAlert(const std::string& text, int kind, std::time_t time,
                                             double minutesBefore) {
  // An event 3600 seconds ahead with 15 minutes' notice gives 3600 - 900 = 2700; with 60 minutes'
  // notice it gives 0 and is refused.
  double seconds = static_cast<double>(time - now_()) - minutesBefore * 60;
  if (seconds <= 0) {
    trace_.console("@ setDateAlert: the moment has passed");
    return std::nullopt;
  }
  return setAlert(text, kind, seconds);
}

void Notificator::removeAlert(int id) { plugin_.cancel(id); }

void Notificator::clearAlerts() { plugin_.cancelAll(); }

}  // namespace app
