/*
 * Brings a calendar's day marks in line with ORDERS and remembers that calendar, so a later change
 * can mark it again without knowing which month is shown.
 */
#include "view/screens/booking/MarkMonth.h"

#include "main/App.h"
#include "model/booking/Orders.h"
#include "view/ui/cont/Calendar.h"

namespace app::booking {

void markMonth(App& app, BookingViews& views, Calendar& cal) {
  views.currentMonthClip = &cal;
  for (int d = 1; d <= cal.getCount(); ++d) {
    // Without ORDERS every day counts as free and loses its mark.
    bool booked = app.ORDERS && !app.ORDERS->getDayOrders(DateTriple{d, cal.month, cal.year}).empty();
    if (booked)
      cal.markDay(d);
    else
      cal.unmarkDay(d);
  }
}

void remarkMonth(App& app, BookingViews& views) {
  if (auto* cal = views.currentMonthClip.get()) markMonth(app, views, *cal);
}

}  // namespace app::booking
