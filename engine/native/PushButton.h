#pragma once
// The platform's plain push button: a label on a rounded face that darkens
// while pressed and acts on release, when the finger lifts inside it. Its
// size is its frame; scale it like any object.
#include <functional>
#include <string>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/TextObject.h"

namespace eng {

class PushButton : public Group {
 public:
  PushButton(const std::string& label, double width, double height, std::function<void()> onRelease);

  Rect& face() const { return *face_; }
  TextObject& label() const { return *label_; }
  bool pressed() const { return pressed_; }

 private:
  bool touched(const TouchEvent& e);
  std::function<void()> onRelease_;
  Rect* face_;
  TextObject* label_;
  bool pressed_ = false;
};

}  // namespace eng
