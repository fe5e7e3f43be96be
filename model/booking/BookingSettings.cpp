/*
 * Takes the web font address from the text setting `bookingMailFontUrl`; without one the default
 * stays.
 */
#include "model/booking/BookingSettings.h"

namespace app::booking {

BookingSettings BookingSettings::fromRaw(const nlohmann::json& raw) {
  BookingSettings s;
  if (raw.is_object())
    if (auto it = raw.find("bookingMailFontUrl"); it != raw.end() && it->is_string()) s.mailFontUrl = *it;
  return s;
}

}  // namespace app::booking
