#pragma once
// The booking mail and print page: one subject and one HTML 4.01 Strict body
// for both booking forms; a seat booking names its seat instead of the room
// and has no duration.
#include <string>

#include "model/booking/BookingOrder.h"
#include "model/booking/Vocabulary.h"

namespace app::booking {

struct BookingMail {
  std::string subject, body;
};

// "18:30 + 2ч.": the start and the duration in hours (half-hour rows / 2).
std::string roomTimeText(const BookingOrder& o);
// "18:30".
std::string startText(const BookingOrder& o);
// "POSUNA, A5".
std::string seatPlaceText(const Seat& seat);

// seat: the seat of a seat booking, null for a room booking. Typed texts are
// HTML-escaped; the markup is the mail's own.
BookingMail bookingMail(const BookingOrder& o, const Seat* seat, const std::string& fontUrl);

}  // namespace app::booking
