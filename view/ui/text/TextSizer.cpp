/*
 * Moves the app's text-size grade and redraws one target to match. setTextSize changes the grade
 * through a reference into App and refreshes last, so the target is laid out with the new grade.
 * Buttons and target are held weakly and looked up at each use.
 */
#include "view/ui/text/TextSizer.h"

#include "run/App.h"
#include "model/crypto/Config.h"
#include "view/ui/button/Button.h"
#include "view/ui/cont/ScrollBox.h"
#include "view/ui/text/Text.h"

namespace app {

TextSizer::TextSizer(App& app, eng::DisplayObject* target, Button* smaller, Button* bigger)
    : app_(app), target_(target), small_(smaller), big_(bigger) {}

void TextSizer::setTextSize(const std::string& direction) {
  int& grade = app_.grade.FONT_CUR_GRADE;
  auto enable = [](eng::Weak<Button>& b, bool on) {
    if (auto* btn = b.get()) on ? btn->enable() : btn->disable();
  };
  const bool bigger = direction == "bigger", smaller = direction == "smaller";
  if (bigger) {
    if (grade < FONT_TOP_GRADE) ++grade;
    // Compared after the step, so the press that reaches the top already disables this button.
    enable(big_, grade != FONT_TOP_GRADE);
    enable(small_, true);
  } else if (smaller) {
    if (grade > FONT_LOW_GRADE) --grade;
    enable(small_, grade != FONT_LOW_GRADE);
    enable(big_, true);
  }
  if ((bigger || smaller) && app_.Cfg) app_.Cfg->set("FONT_CUR_GRADE", grade);
  refresh();
}

void TextSizer::refresh() {
  eng::DisplayObject* t = target_.get();
  if (auto* list = dynamic_cast<ScrollBox*>(t))
    list->rebuildList();
  else if (auto* text = dynamic_cast<Text*>(t))
    text->updateText();
}

}  // namespace app
