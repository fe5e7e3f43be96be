#pragma once
// Flat icons and pictures of the terminal, drawn with Cairo.
#include <string>

namespace assets {

// Writes every picture under dataDir ("data/img/..."); false on the first failure.
bool writePictures(const std::string& dataDir);
// The sample catalogue's dishes as JPEG files in dir (the catalogue peer's fixture).
bool writeCataloguePictures(const std::string& dir);

}  // namespace assets
