#pragma once
// Names for picture files: new ids, temporary download names, and the view
// and preview variants of a catalogue picture.
#include <ctime>
#include <optional>
#include <string>

#include "main/Value.h"

namespace app {

// From the run's wall clock. With asUnixTime: the Unix time as text. Otherwise local y m d h min
// (no leading zeros), the seconds as two digits, "_" and a random number from
// 1 to 9999999: 20263119507_42. Never the same id twice in one process.
std::string generateId(bool asUnixTime = false);
std::string generateId(std::time_t now, bool asUnixTime);
// "<1..99999999>image.png" for a remote picture in the temporary directory;
// never the same name twice in one process.
std::string tempPictureName();
std::string fixPicName(const std::string& name);         // "_small" -> "_view"
std::string fixPicNamePreview(const std::string& name);  // "_small" -> "_preview"
// The last part of an address after its last "/", without query or
// fragment; nothing when that is not a plain picture file name (no "..", no
// hidden name, a picture extension). Pictures are downloaded into and deleted
// from the documents under this name only, so neither can reach another
// documents file ("id", "settings.db", "items.json").
std::optional<std::string> safePictureName(const std::string& address);
// True when two or more second-level entries of record.content have the
// picture as the first element of their `icon` list.
bool isTwinPics(const Value& record, const std::string& picture);

}  // namespace app
