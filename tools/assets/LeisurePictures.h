#pragma once
// Pictures of the information pages: the venue (about.jpg), its staff
// (staff.jpg) and the about page's ground (bg2.jpg).
#include <string>

namespace assets {

// Writes them under dataDir ("data/img/about.jpg" ...); false on failure.
bool writeLeisurePictures(const std::string& dataDir);

}  // namespace assets
