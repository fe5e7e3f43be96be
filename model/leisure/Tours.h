#pragma once
// The tours catalogue's records as the city and tour layers read them, and
// the address of a record's picture. Records come from outside (the tours
// catalogue), so every member is optional, texts and lists are bounded, and
// what is not of the expected type reads as absent.
#include <optional>
#include <string>
#include <vector>

#include "main/Value.h"

namespace app::leisure {

inline constexpr size_t kMaxTourEntries = 200;      // entries of a city, route points of a tour
inline constexpr size_t kMaxTourTitle = 400;        // bytes of a title or uid
inline constexpr size_t kMaxTourPath = 1024;        // bytes of a picture path; a longer one loads nothing
inline constexpr size_t kMaxTourDescr = 64 * 1024;  // bytes of a description

struct TourEntry {
  std::string uid, title;
  std::string image;  // the first of its pictures; empty for none
};

struct CityRecord {
  std::string title, image;
  std::vector<TourEntry> entries;
  static CityRecord from(const Value& record);
};

struct TourRecord {
  std::string title, image, description;
  std::vector<TourEntry> points;
  static TourRecord from(const Value& record);
};

// The first three non-empty lines of a description joined by blank lines,
// and whether it has more non-empty lines than that.
struct DescriptionLead {
  std::string text;
  bool more = false;
};
DescriptionLead descriptionLead(const std::string& description);

// baseUrl followed by the record's path, percent-encoded but for its "/"
// (a leading "/" dropped). Nothing for an empty path or one that would leave
// baseUrl's host: holding "://" or starting with "//".
std::optional<std::string> pictureUrl(const std::string& baseUrl, const std::string& path);

}  // namespace app::leisure
