#pragma once
// The activity indicator: a turning ring in the native layer over a clear
// shade that keeps touches from what lies below while it shows.
#include "engine/anim/Timers.h"
#include "engine/core/Lifetime.h"
#include "engine/display/Group.h"

namespace eng {

class Stage;

class ActivityIndicator : public Tracked {
 public:
  ActivityIndicator(Stage& stage, Timers& timers);
  ~ActivityIndicator() override;
  void show();
  void hide();
  bool isShown() const { return static_cast<bool>(group_); }

 private:
  Stage& stage_;
  Timers& timers_;
  Weak<Group> group_;
  Handle spin_;
};

}  // namespace eng
