/*
 * Fills the venue's details from the deployment settings over built-in defaults, and decides
 * whether an address may be opened in a browser.
 */
#include "model/leisure/Venue.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace app::leisure {

namespace {

// Leaves out untouched when the key is absent or not text, which keeps the default; an empty text
// does replace it.
void readText(const nlohmann::json& raw, const char* key, std::string& out) {
  if (auto it = raw.find(key); it != raw.end() && it->is_string()) out = it->get<std::string>();
}

void readDegrees(const nlohmann::json& raw, const char* key, double limit, double& out) {
  if (auto it = raw.find(key); it != raw.end() && it->is_number()) {
    const double v = it->get<double>();
    // The limit itself is allowed: a latitude of 90 is taken, while 90.5 leaves the default.
    if (std::isfinite(v) && std::abs(v) <= limit) out = v;
  }
}

}  // namespace

Venue Venue::from(const nlohmann::json& raw) {
  Venue v;
  if (!raw.is_object()) return v;
  readText(raw, "venueStory", v.story);
  readText(raw, "venueCard", v.card);
  readText(raw, "venueStaffPhoto", v.staffPhoto);
  readText(raw, "venueSite", v.site);
  readText(raw, "venueName", v.name);
  readText(raw, "venueStreet", v.street);
  readDegrees(raw, "venueLatitude", 90, v.latitude);
  readDegrees(raw, "venueLongitude", 180, v.longitude);
  return v;
}

bool isWebAddress(const std::string& address) {
  // Lowered only to match the scheme in any case. The copy has the same length, so rest is also
  // the position of the host in address.
  std::string lower = address;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  size_t rest;
  if (lower.rfind("https://", 0) == 0)
    rest = 8;
  else if (lower.rfind("http://", 0) == 0)
    rest = 7;
  else
    return false;
  if (rest >= address.size() || address[rest] == '/' || address[rest] == '?' || address[rest] == '#') return false;
  return std::none_of(address.begin(), address.end(),
                      [](unsigned char c) { return c <= 0x20 || c == 0x7f || c == '\\' || c == '"'; });
}

}  // namespace app::leisure
