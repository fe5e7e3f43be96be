// The theme file, and the lookups the components make on what it gave.
#include "main/Theme.h"

#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace app;
  auto theme = parseTheme(fuzz::text(data, size));
  if (!theme) return 0;
  for (const auto& [id, font] : theme->FONTS) {
    (void)theme->getFont(id);
    (void)layoutFontSize(font, FONT_TOP_GRADE);
  }
  for (const auto& [id, c] : theme->COLORS) (void)theme->getColor(id);
  (void)theme->getFont("missing");
  return 0;
}
