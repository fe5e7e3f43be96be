/*
 * Sets a calendar's marks from ORDERS, day by day; free days are unmarked too, so the same
 * calendar can be passed again after a change.
 */
#include "view/screens/booking/MarkMonth.h"

#include "model/booking/Orders.h"
#include "run/App.h"
#include "view/ui/cont/Calendar.h"

namespace app::booking {

void markMonth(App& app, Calendar& cal) {
  if (app.booking->views) app.booking->views->currentMonthClip = &cal;
  for (int d = 1; d <= cal.getCount(); ++d) {
    // Without ORDERS every day counts as free.
    bool booked =
        app.booking->ORDERS && !app.booking->ORDERS->getDayOrders(DateTriple{d, cal.month, cal.year}).empty();
    if (booked)
      cal.markDay(d);
    else
      cal.unmarkDay(d);
  }
}

void remarkMonth(App& app) {
  if (!app.booking->views) return;
  if (auto* cal = app.booking->views->currentMonthClip.get()) markMonth(app, *cal);
}

}  // namespace app::booking
