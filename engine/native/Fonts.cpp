#include "engine/native/Fonts.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>

namespace eng {

std::vector<std::string> installedFontFamilies() {
  std::vector<std::string> out;
  FcConfig* cfg = FcInitLoadConfigAndFonts();
  if (!cfg) return out;
  FcPattern* pat = FcPatternCreate();
  FcObjectSet* os = FcObjectSetBuild(FC_FAMILY, nullptr);
  if (FcFontSet* fs = FcFontList(cfg, pat, os)) {
    for (int i = 0; i < fs->nfont; ++i) {
      FcChar8* fam = nullptr;
      // A font may name its family in several languages; the first is the default one.
      if (FcPatternGetString(fs->fonts[i], FC_FAMILY, 0, &fam) == FcResultMatch && fam)
        out.emplace_back(reinterpret_cast<const char*>(fam));
    }
    FcFontSetDestroy(fs);
  }
  FcObjectSetDestroy(os);
  FcPatternDestroy(pat);
  FcConfigDestroy(cfg);
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

}  // namespace eng
