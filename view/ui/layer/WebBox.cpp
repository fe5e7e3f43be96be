#include "view/ui/layer/WebBox.h"

#include "main/DisplayHelpers.h"
#include "main/Layout.h"
#include "view/ui/button/Button.h"
#include "view/ui/text/Line.h"

namespace app {

WebBox::WebBox(App& app, const std::string& address, const std::string& closeStyle, std::function<void()> callback)
    : ModalLayer(app, "WebBox"), callback_(std::move(callback)) {
  bg_ = &makeBg(app, *this, boxW, boxH, "white", 1);
  close_ = &insert(std::make_unique<Button>(app, Value("Закрыть"), boxW, buttomBottomH,
                                            closeStyle.empty() ? "crossLightboxTransp" : closeStyle,
                                            eng::live(this, [](WebBox& b, const Value&) { b.remove(); })),
                   "closeBut");
  close_->y = boxH - buttomBottomH;
  line_ = &insert(std::make_unique<Line>(app, boxW, "green", 2), "line");
  line_->y = close_->y;

  auto& web = app.rt.native.createWebView(0, 0, boxW, boxH - buttomBottomH, this);
  web_ = &web;
  web.listener = eng::live(this, [](WebBox& b, const eng::WebEvent& e) {
    if (e.type != "error") return;
    // The page stays; the user closes the box himself.
    b.app_.rt.native.alerts().show("Внимание!", e.errorMessage, {"OK"}, nullptr, b.lifeToken());
  });
  web.request(address);

  fadeIn();
  listenBack();
}

void WebBox::remove() {
  if (isClosing()) return;
  // Native views lie above every display object: hide the page so the fade shows.
  if (auto* w = web_.get()) w->isVisible = false;
  // Runs after the box has gone: the page and the run are other objects, held weakly.
  close(500, [cb = callback_, web = web_, run = eng::Weak<App>(&app_)] {

    if (auto* w = web.get()) w->removeSelf();
    if (cb) cb();
    // The page's pictures and texts are no longer shown.
    if (auto* a = run.get()) GC(*a);
  });
}

}  // namespace app
