// make_assets: draws the terminal's pictures and synthesises its sounds.
//   make_assets DATA_DIR [FIXTURE_UPLOAD_DIR]
// DATA_DIR is normally the project's data/ folder; the optional second folder
// gets the sample catalogue's pictures (tools/catalogue-peer/fixture/upload).
// The output is committed; run it again after changing the drawings.
#include <cstdio>
#include <filesystem>

#include "tools/assets/EffectPictures.h"
#include "tools/assets/Icons.h"
#include "tools/assets/LeisurePictures.h"
#include "tools/assets/RunePictures.h"
#include "tools/assets/Sounds.h"

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: make_assets DATA_DIR [FIXTURE_UPLOAD_DIR]\n");
    return 2;
  }
  const std::filesystem::path data = argv[1];
  std::error_code ec;
  for (const char* sub :
       {"img/icons", "img/recs", "img/buttons", "img/caro", "img/intro", "img/socials", "sound"}) {
    std::filesystem::create_directories(data / sub, ec);
    if (ec) {
      std::fprintf(stderr, "make_assets: cannot make %s\n", (data / sub).c_str());
      return 1;
    }
  }
  if (!assets::writePictures(data.string()) || !assets::writeEffectPictures(data.string()) ||
      !assets::writeLeisurePictures(data.string()) || !assets::writeRunePictures(data.string()) ||
      !assets::writeSounds(data.string()))
    return 1;
  if (argc == 3) {
    std::filesystem::create_directories(argv[2], ec);
    if (ec || !assets::writeCataloguePictures(argv[2])) return 1;
  }
  std::printf("make_assets: wrote pictures and sounds under %s\n", data.c_str());
  return 0;
}
