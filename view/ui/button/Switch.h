#pragma once
// An on/off toggle of two picture buttons in one place: `buttonOn` shows
// while off and switches on, `buttonOff` shows while on and switches off, so
// the visible button is always the one whose tap changes the state. It
// starts on without a report; its creator sets the real state quietly.
#include <functional>
#include <string>

#include "engine/display/Group.h"

namespace app {

class App;
class ButtonPic;

class Switch : public eng::Group {
 public:
  // onPic, offPic: picture-button style ids; onChange hears each new state.
  Switch(App& app, const std::string& onPic, const std::string& offPic, double width, double height,
         std::function<void(bool)> onChange);

  // quiet: no report to the callback.
  void setActive(bool state, bool quiet = false);
  bool isOn() const { return on_; }

  ButtonPic& buttonOn() const { return *on_btn_; }
  ButtonPic& buttonOff() const { return *off_btn_; }

 private:
  std::function<void(bool)> onChange_;
  bool on_ = true;
  ButtonPic* on_btn_;
  ButtonPic* off_btn_;
};

}  // namespace app
