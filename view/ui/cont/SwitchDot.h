#pragma once
// A round tap toggle: on at first; off dims the dot to 0.2 unless told to
// keep its look. A tap flips it and then tells the owner the new state.
#include <functional>
#include <string>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "main/Value.h"

namespace app {

class App;

class SwitchDot : public eng::Group {
 public:
  using OnToggle = std::function<void(bool on)>;
  SwitchDot(App& app, double width, double height, const std::string& colorId, OnToggle onToggle = nullptr,
            bool noDim = false);

  // true switches on, false off; any other value changes nothing.
  void setActive(const Value& flag);
  bool getValue() const { return on_; }
  double getW() const { return d_; }

  eng::Rect& bg() const { return *bg_; }
  eng::Rect& dot() const { return *dot_; }

 private:
  OnToggle onToggle_;
  bool noDim_;
  bool on_ = true;
  double d_;
  eng::Rect* bg_;
  eng::Rect* dot_;
};

}  // namespace app
