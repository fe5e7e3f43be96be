#pragma once
// A two-state text button: `btn_on` in the on style over `btn_off` in the
// off style (at alpha 0.4); either tap flips the state. It starts on. A flip
// by a tap reports the new state to the callback when one is set.
#include <functional>
#include <string>

#include "engine/anim/Tweens.h"
#include "engine/display/Group.h"
#include "main/Value.h"

namespace app {

class App;
class Button;

class Switcher : public eng::Group {
 public:
  Switcher(App& app, const Value& label, double width, double height, const std::string& onStyle,
           const std::string& offStyle);

  bool state = true;
  std::function<void(bool)> callback = [](bool) {};

  // true shows the on button; anything else sets the state false.
  void setState(const Value& state);
  // The on button fades to 0.01 over the time and back over twice the time.
  void blink(double time = 600);
  void setCallback(std::function<void(bool)> fn);
  bool getValue() const { return state; }

  Button& btn_on() const { return *on_; }
  Button& btn_off() const { return *off_; }

 private:
  void flip();
  App& app_;
  Button* off_;
  Button* on_;
  eng::TweenHandle blinkOut_, blinkIn_;
};

}  // namespace app
