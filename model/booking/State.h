#pragma once
// The booking feature's state for one run: the bookings by day ("orders.json",
// which the rental feature reads too), the goods list file "items.json" with
// its content as loaded at start-up, and what the booking views share.
#include <memory>

#include "controller/file/File.h"
#include "main/Value.h"
#include "model/booking/Orders.h"

namespace app::booking {

struct BookingViews;  // the screens' shared memory (view/screens/booking/MarkMonth.h)

struct State {
  std::unique_ptr<BookingOrders> ORDERS;
  std::unique_ptr<File> ITEMS;
  Value ITEMS_OBJ;
  // Made by the feature's register function, which knows the type.
  std::shared_ptr<BookingViews> views;
};

}  // namespace app::booking
