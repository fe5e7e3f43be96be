#pragma once
// Keyboard focus and typing. One field at a time holds the focus; typing goes
// there as one editing event per accepted character. The window host feeds
// SDL text input through typeText/backspace/submit; the harness does the same.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Result.h"

namespace eng {

class NativeField;

class Keyboard : public Tracked {
 public:
  // Moves the focus: "ended" to the old field, "began" to the new; null clears it.
  void setFocus(NativeField* f);
  NativeField* focused() const { return focused_.get(); }

  // Types into the focused field; characters the input type refuses are dropped.
  Result<void> typeText(std::string_view utf8);
  Result<void> backspace();
  // One-line field: "submitted". Multi-line box: a line break.
  Result<void> submit();
  // Empties a field (one editing event when it held text).
  void clear(NativeField& f);

  // Told whenever a field gains (true) or loses (false) the focus: the window
  // host starts and stops SDL text input here.
  std::function<void(bool focused)> onFocusChanged;

  // Living fields in creation order.
  std::vector<NativeField*> fields() const;
  // The visible field with this placeholder (or, failing that, any with it).
  NativeField* findByPlaceholder(std::string_view placeholder) const;
  NativeField* findByName(std::string_view name) const;

 private:
  friend class NativeField;
  void add(NativeField* f);
  void typeOne(NativeField& f, const std::string& ch);

  Weak<NativeField> focused_;
  std::vector<Weak<NativeField>> fields_;
};

}  // namespace eng
