/*
 * Lays out a screen's top bar: a title centred on the full width and a button near each end. Both
 * buttons are built for every type and the type only sets their visibility, so the accessors
 * always have a button to return.
 */
#include "view/ui/cont/Header.h"

#include "run/App.h"
#include "run/Navigation.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/ImgButton.h"
#include "view/ui/text/Text.h"

namespace app {

Header::Header(App& app, int type, const std::string& title, const std::string& backId,
               const std::string& sceneName, std::function<void()> settingsAction)
    : headerType(type), titleText(title), backScreenId(backId), scene(sceneName) {
  boxW = uikit::layoutOf(app).getScreenW();
  boxH = HEADER_H;
  bg_ = &insert(std::make_unique<eng::Rect>(boxW, boxH), "bg");
  bg_->fill = eng::Paint::none();

  text_ =
      &insert(std::make_unique<Text>(app, title, std::nullopt, "basicHeaderText", HAlign::Center), "text");
  // The title is centred on the bar, not between the buttons, so a long one can reach under them.
  text_->x = (boxW - text_->width()) / 2;
  text_->y = (boxH - text_->height()) / 2;

  // The tap captures the app and a copy of the back target, not this header; the app must outlive
  // the button.
  App* a = &app;
  back_ = &insert(std::make_unique<ImgButton>(app, app.theme.getButton("back_btn"),
                                              [a, backId](const Value&) { gotoScreen(*a, backId); }),
                  "back_btn");
  back_->x = 30;
  back_->y = 30;
  settings_ = &insert(std::make_unique<ImgButton>(app, app.theme.getButton("settings_btn"),
                                                  [fn = std::move(settingsAction)](const Value&) {
                                                    if (fn) fn();  // no action: the tap does nothing
                                                  }),
                      "settings_btn");
  // Measured from the right edge, so the button keeps a margin of 30 whatever its width.
  settings_->x = boxW - 30 - settings_->width();
  settings_->y = 30;

  // A type other than 1, 2 or 4 hides both buttons.
  back_->isVisible = type == 1 || type == 2;
  settings_->isVisible = type == 1 || type == 4;
}

}  // namespace app
