#pragma once
// Two labelled `menuRecord` buttons side by side with a margin of 20, the
// left one at x 10: `cancel_btn` on the left and `ok_btn` on the right. The
// bars BackSubmit and OkCancel differ in their labels, widths and argument
// order. While locked, the right button is dimmed and ignores taps.
#include <string>

#include "engine/display/Group.h"
#include "main/Value.h"
#include "view/ui/Action.h"

namespace app {

class App;
class Button;

class TwoButtonBar : public eng::Group {
 public:
  Button& cancel_btn() const { return *left_; }
  Button& ok_btn() const { return *right_; }

 protected:
  TwoButtonBar(App& app, const std::string& leftLabel, double leftW, Action leftAction, Value leftParam,
               const std::string& rightLabel, double rightW, Action rightAction, Value rightParam);
  void lockRight(bool locked);

 private:
  Button* left_;
  Button* right_;
};

// Back and publish: the back button a quarter of (width - 40), publish three quarters.
class BackSubmit : public TwoButtonBar {
 public:
  // width none (or <= 0): the screen width.
  BackSubmit(App& app, double width, Action submit, Value submitParam, Action back, Value backParam);
  bool disabled = false;
  void disable();
  void enable();
};

// Close and OK, each half of (width - 40).
class OkCancel : public TwoButtonBar {
 public:
  OkCancel(App& app, double width, Action cancel, Value cancelParam, Action ok, Value okParam);
  bool locked = false;
  void disable();
  void enable();
};

}  // namespace app
