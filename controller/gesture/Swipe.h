#pragma once
// A swipe detector on one display object: a finished stroke is reported as a
// word. "left" when it ended more than 10 units right of where it began,
// "right" when it ended more than 10 units left of it (a pager reads "right"
// as the next page); with horizontalOnly false also "down" / "up" past a
// third of the object's height, tested first. The detector never marks a
// touch handled: what lies below still hears the stroke, and taps reach
// their buttons as usual.
#include <functional>
#include <string>

#include "engine/core/Lifetime.h"
#include "engine/display/DisplayObject.h"

namespace app {

class RunContext;

class Swipe : public eng::Tracked {
 public:
  using Callback = std::function<void(const std::string& word)>;

  Swipe(RunContext& app, eng::DisplayObject& obj, Callback callback, bool horizontalOnly = true);
  ~Swipe() override;
  Swipe(const Swipe&) = delete;
  Swipe& operator=(const Swipe&) = delete;

  static constexpr double kThreshold = 10;
  const bool horizontalOnly;
  const double vThreshold;  // a third of the object's drawn height at construction

  // Writes "S.cancel." and stops watching; nothing is reported afterwards.
  void cancel();
  bool watching() const { return watching_; }

  // The word for a stroke from its start to its end (empty: none).
  static std::string judge(double dx, double dy, bool horizontalOnly, double vThreshold);

 private:
  bool onTouch(const eng::TouchEvent& e);
  void passBelow(const eng::TouchEvent& e) const;
  RunContext& app_;
  eng::Weak<eng::DisplayObject> obj_;
  Callback callback_;
  std::function<bool(const eng::TouchEvent&)> previous_;  // the object's own touch listener
  bool watching_ = true;
};

}  // namespace app
