#include "main/PicNames.h"

#include <cstdio>
#include <set>

#include "main/Dates.h"
#include "main/Random.h"
#include "main/Texts.h"

namespace app {

namespace {
// Draws until the name is new to this run, so two calls never collide.
template <class Make>
std::string unique(Make make) {
  static std::set<std::string> issued;
  while (true) {
    std::string id = make();
    if (issued.insert(id).second) return id;
  }
}
}  // namespace

std::string generateId(std::time_t now, bool asUnixTime) {
  if (asUnixTime) return std::to_string(static_cast<long long>(now));
  LocalTime t = localTime(now);
  char sec[8];
  std::snprintf(sec, sizeof sec, "%02d", t.second);
  const std::string stamp = std::to_string(t.year) + std::to_string(t.month) + std::to_string(t.day) +
                            std::to_string(t.hour) + std::to_string(t.minute) + sec;
  return unique([&] { return stamp + "_" + std::to_string(rand(1, 9999999)); });
}

std::string generateId(bool asUnixTime) { return generateId(wallNow(), asUnixTime); }

std::string tempPictureName() {
  return unique([] { return std::to_string(rand(1, 99999999)) + "image.png"; });
}

std::string fixPicName(const std::string& name) { return replace(name, "_small", "_view"); }

std::string fixPicNamePreview(const std::string& name) { return replace(name, "_small", "_preview"); }

bool isTwinPics(const Value& record, const std::string& picture) {
  if (!record.is_object() || !record.contains("content") || !record["content"].is_array()) return false;
  auto shows = [&](const Value& e) {
    if (!e.is_object() || !e.contains("icon")) return false;
    const Value& icon = e["icon"];
    return icon.is_array() && !icon.empty() && icon[0].is_string() && icon[0] == picture;
  };
  // Sections count as well as goods: deleting a good must not take a picture
  // its section still shows.
  int count = 0;
  for (const Value& entry : record["content"]) {
    count += shows(entry);
    if (!entry.is_object() || !entry.contains("content") || !entry["content"].is_array()) continue;
    for (const Value& child : entry["content"]) count += shows(child);
  }
  return count >= 2;
}

}  // namespace app
