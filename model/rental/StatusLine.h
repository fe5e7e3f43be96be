#pragma once
// The line under an order's status on the orders screen: what the status
// means today, counted in civil days, so a change of the clock (summer
// time) never moves it.
#include <optional>
#include <string>

#include "main/Dates.h"

namespace app::rental {

// A status outside 1..5 reads as 1; a date the order lacks writes nothing.
std::string statusLine(long long status, const std::optional<DateTriple>& startDate,
                       const std::optional<DateTriple>& endDate, const DateTriple& today);

}  // namespace app::rental
