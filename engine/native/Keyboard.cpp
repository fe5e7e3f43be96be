/*
 * Tracks the living fields through weak references and turns focus moves and typing into field
 * events. Each edit keeps one order: save the old text, change text_, lay the field out, then
 * emit, so that a listener sees the finished state. Listeners run inside these calls and may move
 * the focus or remove fields, so the focus is looked at again after they ran.
 */
#include "engine/native/Keyboard.h"

#include <algorithm>

#include "engine/native/NativeField.h"
#include "engine/native/Utf8.h"

namespace eng {

void Keyboard::add(NativeField* f) {
  // Dead entries are swept out only when a field is added; fields() skips those that died since.
  std::erase_if(fields_, [](auto& w) { return !w; });
  fields_.emplace_back(f);
}

std::vector<NativeField*> Keyboard::fields() const {
  std::vector<NativeField*> out;
  for (auto& w : fields_)
    if (auto* f = w.get()) out.push_back(f);
  return out;
}

NativeField* Keyboard::findByPlaceholder(std::string_view p) const {
  NativeField* hidden = nullptr;
  for (auto* f : fields()) {
    if (f->placeholder() != p) continue;
    if (f->effectivelyVisible()) return f;
    if (!hidden) hidden = f;
  }
  return hidden;
}

NativeField* Keyboard::findByName(std::string_view n) const {
  // A field without a name never matches, not even a search for the empty name.
  for (auto* f : fields())
    if (!f->fieldName.empty() && f->fieldName == n) return f;
  return nullptr;
}

void Keyboard::setFocus(NativeField* f) {
  NativeField* old = focused_.get();
  if (old == f) return;
  // The new focus is stored before the old field hears of its end, so a listener sees the new
  // state and its own setFocus call wins over this one.
  focused_ = f;
  if (old) {
    old->layout();
    FieldEvent e{FieldEvent::Phase::Ended, old->text(), {}, {}, 0, old};
    old->emit(e);
  }
  // The ended listener may have moved the focus on already.
  if (f && focused_.get() == f) {
    f->layout();
    FieldEvent e{FieldEvent::Phase::Began, f->text(), {}, {}, 0, f};
    f->emit(e);
  }
  // Reports the focus as it stands after the listeners, so a plain move between two fields gives a
  // single true.
  if (onFocusChanged && (old || f)) onFocusChanged(focused_.get() != nullptr);
}

void Keyboard::typeOne(NativeField& f, const std::string& ch) {
  if (!f.accepts(ch)) return;
  FieldEvent e;
  e.phase = FieldEvent::Phase::Editing;
  e.oldText = f.text_;
  f.text_ += ch;
  f.layout();
  e.text = f.text_;
  e.newChars = ch;
  e.target = &f;
  f.emit(e);
}

Result<void> Keyboard::typeText(std::string_view utf8text) {
  NativeField* f = focused();
  if (!f) return Error{"no field has the keyboard focus"};
  if (!f->isEditable) return Error{"the focused field is not editable"};
  Weak<NativeField> w(f);
  for (auto& ch : utf8::split(utf8text)) {
    // A listener may remove the field or move the focus mid-way; stop there.
    if (!w || focused() != w.get()) break;
    typeOne(*w.get(), ch == "\r" ? std::string("\n") : ch);
  }
  return okResult();
}

Result<void> Keyboard::backspace() {
  NativeField* f = focused();
  if (!f) return Error{"no field has the keyboard focus"};
  // Having nothing to delete counts as success and emits no event; a read-only field is treated
  // the same, while typeText answers it with an error.
  if (!f->isEditable || f->text_.empty()) return okResult();
  FieldEvent e;
  e.phase = FieldEvent::Phase::Editing;
  e.oldText = f->text_;
  f->text_ = utf8::dropLast(f->text_);
  f->layout();
  e.text = f->text_;
  e.numDeleted = 1;
  e.target = f;
  f->emit(e);
  return okResult();
}

Result<void> Keyboard::submit() {
  NativeField* f = focused();
  if (!f) return Error{"no field has the keyboard focus"};
  // Going through typeText keeps its check for a read-only field and the field's own filter of
  // characters.
  if (f->isMultiline()) return typeText("\n");
  FieldEvent e{FieldEvent::Phase::Submitted, f->text(), {}, {}, 0, f};
  f->emit(e);
  return okResult();
}

void Keyboard::clear(NativeField& f) {
  if (f.text_.empty()) return;
  FieldEvent e;
  e.phase = FieldEvent::Phase::Editing;
  e.oldText = f.text_;
  e.numDeleted = static_cast<int>(utf8::count(f.text_));
  f.text_.clear();
  f.layout();
  e.text = f.text_;
  e.target = &f;
  f.emit(e);
}

}  // namespace eng
