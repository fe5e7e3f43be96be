// The catalogue server's reply to "uploadPic": the picture id it names, and
// whether that id may become a file name.
#include <cstdlib>

#include "fuzz/FuzzInput.h"
#include "model/catalogue/Connector.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = fuzz::text(data, size);
  if (auto id = app::parsePicReply(text)) {
    // A plain id holds no path separator or dot.
    if (app::plainPictureId(*id) && id->find_first_of("/.\\") != std::string::npos) std::abort();
  }
  return 0;
}
