/*
 * Builds a push button from a face and a centred label, and turns touches on the face into one
 * call of onRelease. A Began touch marks it pressed and takes the stage focus; a later phase other
 * than Moved undoes both, and the callback runs only for an Ended touch inside the face.
 */
#include "engine/native/PushButton.h"

#include "engine/display/Stage.h"

namespace eng {

namespace {
const Color kFace{0.93, 0.93, 0.95, 1}, kPressed{0.78, 0.78, 0.82, 1}, kEdge{0.55, 0.55, 0.6, 1};
}

PushButton::PushButton(const std::string& text, double width, double height, std::function<void()> onRelease)
    : onRelease_(std::move(onRelease)) {
  auto face = std::make_unique<Rect>(width, height, 6);
  face->fill = Paint::solid(kFace);
  face->stroke = Paint::solid(kEdge);
  face->strokeWidth = 1;
  face_ = &insert(std::move(face), "face");
  TextStyle st;
  st.text = text;
  // The letters are half the button's height, so a button 40 high gets size 20; the label is then
  // centred by its measured size.
  st.size = height * 0.5;
  auto label = std::make_unique<TextObject>(st);
  label->fill = Paint::solid({0.1, 0.1, 0.12, 1});
  label->x = (width - label->width()) / 2;
  label->y = (height - label->height()) / 2;
  label_ = &insert(std::move(label), "label");
  face_->onTouch = [this](const TouchEvent& e) { return touched(e); };
}

bool PushButton::touched(const TouchEvent& e) {
  using P = TouchEvent::Phase;
  Stage* st = stage();
  if (e.phase == P::Began) {
    pressed_ = true;
    face_->fill = Paint::solid(kPressed);
    if (st) st->setFocus(face_);
    markDirty();
    return true;
  }
  if (e.phase == P::Moved) return true;
  // The old state is saved and the button fully reset before the callback, which may destroy it. A
  // phase other than Ended resets it without calling back.
  const bool wasPressed = pressed_;
  pressed_ = false;
  face_->fill = Paint::solid(kFace);
  // Focus is given up only if the face still holds it, so focus taken by another object meanwhile
  // is kept.
  if (st && st->focus() == face_) st->setFocus(nullptr);
  markDirty();
  Bounds b = face_->contentBounds();
  const bool inside = e.x >= b.xMin && e.x <= b.xMax && e.y >= b.yMin && e.y <= b.yMax;
  if (e.phase == P::Ended && wasPressed && inside && onRelease_) {
    auto fn = onRelease_;  // may remove this button
    fn();
  }
  return true;
}

}  // namespace eng
