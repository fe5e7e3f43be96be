#pragma once
// Lays a marked-up text into a scrolling list, one entry per non-empty line
// (CR and LF end lines): a line holding "^" gives a header bar (the text
// before the first "^") and a paragraph (up to the second "^"; the rest is
// dropped); "//" a sub-header; "[]" a picture of the resources, as wide as
// the content area; any other line a paragraph. Entries are named
// "textItem<n>" after their line (a bar and its paragraph share the name).
#include <optional>
#include <string>

namespace app {

class App;
class ScrollBox;

// firstGap: above the first entry (120 when none); gap: above the others (60).
void TextLines(App& app, const std::string& text, double width, const std::string& fontId, ScrollBox& list,
               std::optional<double> firstGap = std::nullopt, std::optional<double> gap = std::nullopt);

// True for a picture path a text may name: below "data/" of the resources,
// with no ".." part, no backslash and no control character. Texts come from
// outside (a tour's description), so nothing else is ever opened.
bool textPicturePath(const std::string& path);

}  // namespace app
