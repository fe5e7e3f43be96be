#pragma once
// The top bar of a screen: a transparent `bg` of the screen's width and
// HEADER_H, the title `text`, and the image buttons `back_btn` (to the back
// target through gotoScreen) and `settings_btn` (the settings action).
// Type 1 shows both buttons, 2 the back button only, 3 none, 4 the settings
// button only.
#include <functional>
#include <string>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"

namespace app {

class App;
class ImgButton;
class Text;

class Header : public eng::Group {
 public:
  Header(App& app, int type = 1, const std::string& title = "", const std::string& backId = "back",
         const std::string& sceneName = "", std::function<void()> settingsAction = nullptr);

  double boxW = 0, boxH = 0;
  int headerType = 1;
  std::string titleText, backScreenId;
  bool panelStatus = false;
  std::string scene;

  eng::Rect& bg() const { return *bg_; }
  Text& text() const { return *text_; }
  ImgButton& back_btn() const { return *back_; }
  ImgButton& settings_btn() const { return *settings_; }

 private:
  eng::Rect* bg_;
  Text* text_;
  ImgButton* back_;
  ImgButton* settings_;
};

}  // namespace app
