#pragma once
// The rental feature's fixed vocabulary: the five order statuses with their
// row colours, the short month names of the orders screen, and the sizes
// last entered in the calculator.
#include <array>
#include <string>

#include "main/Dates.h"

namespace app::rental {

struct OrderStatus {
  const char* text;
  const char* colorId;  // theme colour of the order's row
};
// Statuses 1..5 at positions 0..4.
extern const std::array<OrderStatus, 5> orderStatus_objects;
// The status as drawn: one outside 1..5 is drawn as 1.
const OrderStatus& statusOf(long long status);

// Short genitive month names, January first ("марта" for March).
extern const std::array<const char*, 12> monthNamesShort;
// "5 марта 2025"; a month outside 1..12 writes no name.
std::string shortDateText(const DateTriple& d);
// "5 Марта 2025" with the full genitive names.
std::string longDateText(const DateTriple& d);

// The calculator's last sizes, which refill its fields when it opens again.
struct Dimensions {
  std::array<std::string, 2> w{"0", "0"}, h{"0", "0"};  // metres, centimetres as typed
  long long count = 1;
  bool touched = false;  // false until a stepper action or a count stored the fields
};

}  // namespace app::rental
