#pragma once
// Pictures of the effects: the spark sprite sheet with its frame
// description, and the bottom shade.
#include <string>

namespace assets {

// Writes them under dataDir ("data/img/intro/rune.png" ...); false on failure.
bool writeEffectPictures(const std::string& dataDir);

}  // namespace assets
