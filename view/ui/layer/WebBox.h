#pragma once
// A web page in the platform's web view over the whole screen, with the close
// button "Закрыть" at the bottom. A page that fails to load shows an alert
// and the box stays; the callback runs once, after the fade-out.
#include <functional>
#include <string>

#include "engine/native/WebView.h"
#include "view/ui/layer/ModalLayer.h"

namespace app {

class Button;
class Line;

class WebBox : public ModalLayer {
 public:
  // closeStyle: a ButtonStyle id of the theme for the close button.
  WebBox(App& app, const std::string& address, const std::string& closeStyle = "crossLightboxTransp",
         std::function<void()> callback = nullptr);

  // Fades out, then destroys the box and its web view and calls back.
  void remove();

  eng::Rect& bg() const { return *bg_; }
  Button& closeBut() const { return *close_; }
  Line& line() const { return *line_; }
  // The web view (in the native layer, above everything); null once closed.
  eng::WebView* webView() const { return web_.get(); }

 protected:
  void onBackKey() override { remove(); }

 private:
  std::function<void()> callback_;
  eng::Rect* bg_;
  Button* close_;
  Line* line_;
  eng::Weak<eng::WebView> web_;
};

}  // namespace app
