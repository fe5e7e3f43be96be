// The booking files as the feature reads them: "orders.json" through the
// booking store's shape check, and "items.json" through the goods list's
// normaliser, then every text the views and the mail make of what passed.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzInput.h"
#include "model/booking/BookingMail.h"
#include "model/booking/Goods.h"
#include "model/booking/Orders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace app::booking;
  const std::string s = fuzz::text(data, size);
  if (auto table = parseOrders(s))
    for (const auto& [key, list] : *table)
      for (const auto& o : list) {
        (void)toJson(*o);
        (void)bookingMail(*o, seatAt(o->place[1]), "");
        (void)menuSum(o->menu);
      }
  if (auto goods = parseGoodsList(s)) {
    (void)sections(*goods);
    for (const auto& r : *goods) {
      (void)menuRowText(r, true);
      (void)tableRowText(r);
      (void)browseOptionsText(r);
      (void)hasOnOption(r);
    }
  }
  return 0;
}
