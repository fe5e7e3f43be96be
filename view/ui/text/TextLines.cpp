/*
 * Turns marked-up text into entries appended to a ScrollBox, choosing the widget by each line's
 * marker. A running line number gives both the entry's name and whether the first gap applies.
 * Picture lines go through textPicturePath first, so a refused path never reaches Image.
 */
#include "view/ui/text/TextLines.h"

#include <algorithm>

#include "run/App.h"
#include "main/Texts.h"
#include "view/ui/UiKit.h"
#include "view/ui/cont/HeaderLine.h"
#include "view/ui/cont/ScrollBox.h"
#include "view/ui/content/Pic.h"
#include "view/ui/text/Image.h"
#include "view/ui/text/Text.h"

namespace app {

bool textPicturePath(const std::string& path) {
  if (path.rfind("data/", 0) != 0) return false;
  if (path.find('\\') != std::string::npos) return false;
  if (std::any_of(path.begin(), path.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; }))
    return false;
  size_t start = 0;
  // Compares whole parts between slashes: "data/../x" fails, "data/a..b" passes. Capping end at
  // the size covers the last part, which has no slash after it.
  while (start <= path.size()) {
    const size_t end = std::min(path.find('/', start), path.size());
    if (path.compare(start, end - start, "..") == 0) return false;
    start = end + 1;
  }
  return true;
}

void TextLines(App& app, const std::string& text, double width, const std::string& fontId, ScrollBox& list,
               std::optional<double> firstGap, std::optional<double> gap) {
  (void)app.theme.getFont(fontId);  // looked up, as callers expect; the entries keep their own fonts
  const double first = firstGap.value_or(120), step = gap.value_or(60);
  const double contentW = uikit::layoutOf(app).getContentW();
  int n = 0;
  for (const auto& line : splitLines(text)) {
    const std::string name = "textItem" + std::to_string(++n);
    const double spacer = n == 1 ? first : step;
    // Tested before the other markers, so "//a^b" gives a bar reading "//a", not a sub-header.
    if (line.find('^') != std::string::npos) {
      const auto parts = *slash(line, "^");
      // The bar ignores firstGap even as first entry: a step of 60 puts 120 above it and 30 above
      // its paragraph.
      list.add(std::make_unique<HeaderLine>(app, parts[0], width, "basicTextHeader", "lineHeaderBg"), name,
               true, 2 * step);
      list.add(std::make_unique<Text>(app, parts.size() > 1 ? parts[1] : "", width, "basicText"), name, true,
               step / 2);
    } else if (line.rfind("//", 0) == 0) {
      list.add(std::make_unique<Text>(app, line.substr(2), width, "basicTextHeader2"), name, true, spacer);
    } else if (line.rfind("[]", 0) == 0) {
      const std::string path = line.substr(2);
      std::unique_ptr<Image> pic;
      if (textPicturePath(path))
        pic = std::make_unique<Image>(app, path, contentW);
      else
        app.console("@ TextLines: picture refused: " + trimString(path));
      // A refused path or a picture with no width still adds a blank entry.
      if (!pic || pic->img().naturalWidth() <= 0) pic = std::make_unique<Image>(app, Pic::kBlank, contentW);
      list.add(std::move(pic), name, true, spacer);
    } else {
      list.add(std::make_unique<Text>(app, line, width, "basicText"), name, true, spacer);
    }
  }
}

}  // namespace app
