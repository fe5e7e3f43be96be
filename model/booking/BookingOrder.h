#pragma once
// One booking of a room place for a range of half-hour rows, or of a seat on
// the seat map, as "orders.json" stores it.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "main/Dates.h"
#include "main/Value.h"

namespace app::booking {

struct BookingOrder {
  std::optional<int> ver;  // 2 for room bookings; seat bookings have none
  DateTriple date;
  std::int64_t id = 0;                      // creation second; unique within its day
  std::optional<std::array<int, 2>> pos;    // room bookings: first row, place
  std::array<int, 2> time{0, 0};            // start hour, minute
  std::optional<std::array<int, 2>> time2;  // room bookings: start of the last half hour
  int event = 1;                            // into events()
  std::array<int, 2> place{0, 0};           // room (or kSeatRoom), place (or seat)
  double count = 0;                         // guests
  std::optional<int> hours;                 // room bookings: half-hour rows
  Value menu = Value::array();              // MenuLine records
  double charge = 0;
  double discount = 0;
  std::string name, phone, comm;
  std::optional<double> prepay;   // set once the form took its fields
  Value extra = Value::object();  // members this build does not know, kept as they were

  bool isRoomBooking() const { return pos.has_value() && hours.has_value(); }
};

// The day key: day, month and year without leading zeros joined by "_".
std::string dayKey(const DateTriple& d);

Value toJson(const BookingOrder& o);
// A stored booking: an object with a numeric `id` and a `date` of three
// numbers; other members of a wrong type take their defaults. Nothing for any
// other shape.
std::optional<BookingOrder> bookingFromJson(const Value& v);

// A menu line's chosen option ({} when the line has none of that index), its
// price as a number, its amount text ("200 гр") and its count.
Value lineOption(const Value& line);
double linePrice(const Value& line);
std::string lineAmount(const Value& line);
double lineCount(const Value& line);
// The menu's sum: price times count over the lines.
double menuSum(const Value& menu);

}  // namespace app::booking
