#pragma once
// The booking feature's deployment settings, read from the --settings object.
#include <nlohmann/json.hpp>
#include <string>

namespace app::booking {

struct BookingSettings {
  // Style sheet of the web font the booking mail and print page import.
  std::string mailFontUrl = "https://fonts.googleapis.com/css?family=PT+Sans&subset=latin-ext";

  static BookingSettings fromRaw(const nlohmann::json& raw);
};

}  // namespace app::booking
