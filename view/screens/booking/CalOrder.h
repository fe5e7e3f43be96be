#pragma once
// The room booking form: the booking form with the event kind on a stepper
// and in the header, the start and duration, and ">>" to move the booking.
#include "view/screens/booking/OrderForm.h"

namespace app::booking {

class CalOrder : public OrderForm {
 public:
  CalOrder(App& app, OrderPtr order, Done done, bool isNew);

 private:
  double middleRows(double x, double y, double w) override;
  void eventChanged(int index);
};

}  // namespace app::booking
