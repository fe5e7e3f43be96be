#pragma once
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "main/Value.h"
#include "view/ui/Action.h"

namespace app {

class App;
class Button;

// A share button bar: the button `share_btn` with the social network's mark
// `share_img` on it, over a faint `bg` of the full width.
class ShareControls : public eng::Group {
 public:
  ShareControls(App& app, double width, const Value& unused, Action action);

  eng::Rect& bg() const { return *bg_; }
  Button& share_btn() const { return *btn_; }

 private:
  eng::Rect* bg_;
  Button* btn_;
};

}  // namespace app
