#pragma once
// A text button with a value column at its right end (a tariff with its
// price): the column is a quarter of the width, the value `txtCount` is
// right-aligned and ends hSpace before the right edge.
#include "engine/anim/Tweens.h"
#include "view/ui/button/Button.h"

namespace app {

class Button2 : public Button {
 public:
  Button2(App& app, const Value& label, const Value& value, std::optional<double> width = std::nullopt,
          std::optional<double> height = std::nullopt, const std::string& styleId = "basicButton",
          Action action = nullptr, Value param = nullptr, Action preAction = nullptr, Value preParam = nullptr);

  Text& txtCount() const { return *count_; }
  double valueColumn() const { return column_; }

  // Replaces the value.
  void count(const Value& value);
  // Dims the whole button to 0.5 and ignores taps; enable undoes both.
  void disable() { Button::disable(false); }
  void enable() { Button::enable(false); }
  // Flashes bgOver from alpha 1 back to its resting alpha over 800 ms.
  void blink();

 private:
  void placeCount();
  Text* count_ = nullptr;
  eng::TweenHandle blink_;
};

}  // namespace app
