/*
 * Fills a light box with a caption and a column of call buttons; an empty list of numbers leaves
 * just the caption.
 */
#include "view/ui/layer/PhonePanel.h"

#include "engine/host/Runtime.h"
#include "run/App.h"
#include "main/Layout.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/Button.h"
#include "view/ui/text/Text.h"

namespace app {

// A missing onClose becomes an empty Action, which LightBox checks for and skips. Wrapped in the
// lambda it would pass that check and throw when called.
PhonePanel::PhonePanel(App& app, const std::vector<std::string>& numbers, std::function<void()> onClose)
    : LightBox(app, "PhonePanel", 0.9, "black",
               onClose ? Action([cb = std::move(onClose)](const Value&) { cb(); }) : Action(), nullptr) {
  const double w = uikit::layoutOf(app).getContentW();
  // White on the dark shade: the style's own colour is for white screens.
  add(std::make_unique<Text>(app, Value("Наши телефоны:"), w, "lobbyText", HAlign::Center, "white"), 100);
  App* a = &app;
  for (const auto& n : numbers) {
    // The number is captured by copy, as the caller's list may be gone when the button is tapped.
    add(std::make_unique<Button>(app, Value(n), w, 140, "buttonCall",
                                 [a, n](const Value&) { a->rt.system.openURL("tel:" + n); }),
        40);
  }
}

}  // namespace app
