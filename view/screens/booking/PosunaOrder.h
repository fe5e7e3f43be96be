#pragma once
// The seat booking form: the booking form with the start time typed as
// "ЧЧ" and "ММ", headed by the seat's zone and label, without move.
#include "view/screens/booking/OrderForm.h"

namespace app::booking {

class PosunaOrder : public OrderForm {
 public:
  PosunaOrder(App& app, OrderPtr order, Done done, bool isNew, const Seat& seat);

 private:
  double topRows(double x, double y, double w) override;
  void takeOwnFields() override;
  eng::Weak<eng::NativeField> hh_, mm_;
};

}  // namespace app::booking
