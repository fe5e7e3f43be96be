/*
 * Makes names for picture files and checks names taken from addresses. New ids and temporary names
 * are random draws passed through unique, which remembers what it issued for the life of the
 * process. safePictureName cuts an address to its last part and then refuses what is unfit, while
 * isTwinPics counts how often a record shows a picture.
 */
#include "main/PicNames.h"

#include <algorithm>
#include <cctype>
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
  // Each lambda type gets its own instantiation and so its own set: ids and temporary names are
  // remembered separately.
  static std::set<std::string> issued;
  while (true) {
    std::string id = make();
    if (issued.insert(id).second) return id;
  }
}
bool pictureExtension(const std::string& name) {
  auto dot = name.rfind('.');
  // A dot at position 0 starts a hidden name, not an extension, so ".png" fails here.
  if (dot == std::string::npos || dot == 0) return false;
  std::string ext = name.substr(dot + 1);
  // The unsigned char parameter keeps bytes above 0x7F from turning negative, which tolower does
  // not accept.
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  static const char* kExt[] = {"png", "jpg", "jpeg", "gif", "webp", "bmp"};
  return std::any_of(std::begin(kExt), std::end(kExt), [&](const char* e) { return ext == e; });
}

}  // namespace

std::optional<std::string> safePictureName(const std::string& address) {
  std::string s = address;
  // The query goes first because it may hold a slash: "a/b.png?x=/c.gif" gives "b.png", while
  // cutting at the last slash first would give "c.gif".
  if (auto q = s.find_first_of("?#"); q != std::string::npos) s.resize(q);
  if (auto slash = s.rfind('/'); slash != std::string::npos) s = s.substr(slash + 1);
  if (s.empty() || s[0] == '.' || s.find('\\') != std::string::npos) return std::nullopt;
  if (std::any_of(s.begin(), s.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; }))
    return std::nullopt;
  if (!pictureExtension(s)) return std::nullopt;
  return s;
}

std::string generateId(std::time_t now, bool asUnixTime) {
  if (asUnixTime) return std::to_string(static_cast<long long>(now));
  LocalTime t = localTime(now);
  char sec[8];
  std::snprintf(sec, sizeof sec, "%02d", t.second);
  const std::string stamp = std::to_string(t.year) + std::to_string(t.month) + std::to_string(t.day) +
                            std::to_string(t.hour) + std::to_string(t.minute) + sec;
  // The stamp is built once, outside the draw, so a repeated id is retried with a new random
  // number only.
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
  // A section and one of its goods showing the same picture already make 2.
  return count >= 2;
}

}  // namespace app
