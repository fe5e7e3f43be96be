#pragma once
// The content block of a rune reading: fills a scrolling list with one rune
// card. Entries, in order: "sparks" (flying sparks in the rune's colour,
// unaligned), "dot" (the reversal mark on the picture's lower edge, shown
// only for a reversed rune), "namePlate" (the white the name stands on, so
// the sparks pass behind it; unaligned), "img" (the picture, falling in; a tap
// scrolls the name up), "name", for a reversed rune "textPosition", "textMotto",
// "lines" (one button per description block, opening its text) and the
// reading screen's share button "share_btn" when one is given.
#include <memory>

#include "engine/display/DisplayObject.h"
#include "main/Value.h"

namespace app {

class App;
class ScrollBox;
struct Stone;

// The third argument is accepted for the callers that pass one; it changes nothing.
void Rune(App& app, const Stone& card, ScrollBox& list,
          std::unique_ptr<eng::DisplayObject> shareButton = nullptr, const Value& unused = nullptr);

}  // namespace app
