#pragma once
// Marks the days of a month calendar that hold bookings.
#include "engine/core/Lifetime.h"

namespace app {
class App;
class Calendar;
}  // namespace app

namespace app::booking {

// What the booking views share for a run (in the feature's state).
struct BookingViews {
  // The month calendar marked last: the views that change bookings mark it again.
  eng::Weak<Calendar> currentMonthClip;
};

// Notes the calendar as the run's currentMonthClip and, for each of its days,
// marks it when ORDERS holds a booking that day and unmarks it otherwise.
void markMonth(App& app, Calendar& cal);
// Marks currentMonthClip again, when it still stands.
void remarkMonth(App& app);

}  // namespace app::booking
