#pragma once
// Steps the run's text-size grade for the text-size panel: one grade up or
// down within FONT_LOW_GRADE..FONT_TOP_GRADE, the panel's buttons enabled or
// disabled at the ends, the grade stored in the scrambled settings under
// "FONT_CUR_GRADE" on every press, and the target laid out again.
#include <string>

#include "engine/core/Lifetime.h"
#include "engine/display/DisplayObject.h"

namespace app {

class App;
class Button;

class TextSizer {
 public:
  // target: a ScrollBox (its entries re-laid), a Text (re-rendered) or none;
  // smaller, bigger: the panel's buttons (none: no button states).
  TextSizer(App& app, eng::DisplayObject* target, Button* smaller, Button* bigger);

  // "bigger" or "smaller"; any other word changes and stores nothing but
  // still refreshes the target.
  void setTextSize(const std::string& direction);

 private:
  void refresh();
  App& app_;
  eng::Weak<eng::DisplayObject> target_;
  eng::Weak<Button> small_, big_;
};

}  // namespace app
