/*
 * Lays out a white blocker with a message in the middle and an update button near the bottom edge,
 * then fades it in. The button only opens the address; closing goes through remove().
 */
#include "view/ui/layer/BlockBoxUpdate.h"

#include "engine/host/Runtime.h"
#include "run/App.h"
#include "main/Layout.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/Button.h"
#include "view/ui/text/Text.h"

namespace app {

BlockBoxUpdate::BlockBoxUpdate(App& app, const std::string& message, std::string address,
                               std::function<void()> onClose)
    : ModalLayer(app, "BlockBoxUpdate"), onClose_(std::move(onClose)) {
  const Layout l = uikit::layoutOf(app);
  const double w = l.getContentW();
  bg_ = &makeBg(app, *this, boxW, boxH, "white", 0.95);
  App* a = &app;
  // The handler owns the address and holds the app pointer, nothing of this layer.
  submit_ = &insert(std::make_unique<Button>(
                        app, Value("Обновить"), w, buttomBottomH, "navibarButton",
                        [a, address = std::move(address)](const Value&) { a->rt.system.openURL(address); }),
                    "submitBtn");
  submit_->x = (boxW - w) / 2;
  // With boxH 1280 and buttomBottomH 150 the button starts at 1085 and ends at 1235, 45 above the
  // edge.
  submit_->y = boxH - 1.3 * buttomBottomH;
  message_ =
      &insert(std::make_unique<Text>(app, Value(message), w, "lobbyText", HAlign::Center), "messageTxt");
  message_->x = (boxW - w) / 2;
  message_->y = (boxH - buttomBottomH) / 2 - message_->height() / 2;
  fadeIn();
}

void BlockBoxUpdate::remove() {
  close(500, [cb = onClose_] {
    if (cb) cb();
  });
}

}  // namespace app
