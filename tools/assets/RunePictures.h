#pragma once
// Pictures of the rune readings: one carved stone per rune id (upright and
// "_" reversed), the layouts' backgrounds and the throw screen's bag and
// help buttons.
#include <string>

namespace assets {

// Writes them under dataDir ("data/img/result/1runa/fehu.png" ...); false on failure.
bool writeRunePictures(const std::string& dataDir);

}  // namespace assets
