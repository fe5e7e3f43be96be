#pragma once
// A corner back button "<" (`back_btn`) under two translucent plates: the
// grey `subBg` of the full size and the coloured `bg` inset by a quarter of
// the height. The plates take no taps; they reach the button. They only tint
// it: any denser and the "<" under them, white on the button's brand face,
// fades below a readable contrast.
#include <string>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "view/ui/Action.h"

namespace app {

class App;
class Button;

class BackCorner : public eng::Group {
 public:
  // action: called with "" on a tap; none: the tap does nothing.
  BackCorner(App& app, double width, double height = 1, Action action = nullptr,
             const std::string& colorId = "loaderColor");

  Button& back_btn() const { return *btn_; }
  eng::Rect& subBg() const { return *subBg_; }
  eng::Rect& bg() const { return *bg_; }

 private:
  Button* btn_;
  eng::Rect* subBg_;
  eng::Rect* bg_;
};

}  // namespace app
