#pragma once
// What every rune screen carries: a header bar (type 1, empty title) whose
// settings button opens the side panel, the side panel waiting beyond the
// right edge and the share panel waiting below the bottom edge. The screen
// inserts the three in its own order.
#include <memory>
#include <string>

#include "main/Value.h"

namespace app {

class App;
class BottomPanel;
class Header;
class SidePanel;

struct RuneChrome {
  std::unique_ptr<Header> header;
  std::unique_ptr<SidePanel> side;
  std::unique_ptr<BottomPanel> share;
};

// The share record of the rune screens.
Value runeShareData(const App& app);
// title: the header's caption; backId: where the header's back button leads; share: the share panel's record.
RuneChrome makeRuneChrome(App& app, const std::string& backId, const Value& share,
                          const std::string& title = "");

}  // namespace app
