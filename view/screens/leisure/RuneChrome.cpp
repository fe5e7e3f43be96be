/*
 * Builds the bars of the rune screens without attaching them, so the calling screen decides where
 * they go, and makes the general share record from the app's settings.
 */
#include "view/screens/leisure/RuneChrome.h"

#include "run/App.h"
#include "model/share/ShareData.h"
#include "view/ui/UiKit.h"
#include "view/ui/cont/Header.h"
#include "view/ui/panel/BottomPanel.h"
#include "view/ui/panel/SidePanel.h"

namespace app {

Value runeShareData(const App& app) {
  return ShareData("Когда деревья были большими", "А камни еще только учились молчать.",
                   ShareTexts::fromSettings(app.settings.raw));
}

RuneChrome makeRuneChrome(App& app, const std::string& backId, const Value& share, const std::string& title) {
  const auto L = uikit::layoutOf(app);
  RuneChrome c;
  // The side panel is made before the header because the header's settings action is bound to the
  // panel's address; moving the unique_ptr into a view later leaves that address valid.
  c.side = std::make_unique<SidePanel>(app);
  c.side->x = L.getScreenW();
  c.share = std::make_unique<BottomPanel>(app, share);
  c.share->y = L.getScreenH();
  c.header = std::make_unique<Header>(app, 1, title, backId, "",
                                      eng::live(c.side.get(), [](SidePanel& p) { p.switch_(); }));
  return c;
}

}  // namespace app
