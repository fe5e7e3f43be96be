#pragma once
// Native one-line text fields and multi-line boxes, drawn and edited by the
// engine itself. They live in the stage's native layer, above everything; a
// tap focuses one, and the Keyboard types into the focused one.
#include <functional>
#include <string>
#include <string_view>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/TextObject.h"

namespace eng {

class Keyboard;
class NativeField;

// "default" and "userInput" (free text, kept apart by name), "number"
// (digits), "decimal" (digits and one separator), "phone" (digits, + * # , ( )
// - and blanks), "email" and "url" (no blanks).
enum class InputType { Default, UserInput, Number, Decimal, Phone, Email, Url };
InputType parseInputType(std::string_view name);  // unknown names read as Default
const char* inputTypeName(InputType t);

struct FieldEvent {
  enum class Phase { Began, Editing, Ended, Submitted };
  Phase phase = Phase::Began;
  std::string text;      // the whole text after the change
  std::string oldText;   // editing: the text before it
  std::string newChars;  // editing: what was added ("" for a deletion)
  int numDeleted = 0;    // editing: characters taken away
  NativeField* target = nullptr;
};
const char* phaseName(FieldEvent::Phase p);  // "began", "editing", "ended", "submitted"

class NativeField : public Group {
 public:
  // Made through NativeUi::createField / createBox, which insert it into the native layer.
  NativeField(Keyboard& keyboard, double width, double height, bool multiline);
  ~NativeField() override;

  bool isMultiline() const { return multiline_; }
  const std::string& text() const { return text_; }
  // Replaces the text as the program does: no editing event.
  void setText(std::string t);
  const std::string& placeholder() const { return placeholder_; }
  void setPlaceholder(std::string p);
  void setFont(std::string face, double size);
  const std::string& fontFace() const { return face_; }
  double fontSize() const { return size_; }
  TextAlign align() const { return align_; }
  void setAlign(TextAlign a);
  InputType inputType() const { return type_; }
  void setInputType(InputType t) { type_ = t; }
  bool isSecure() const { return secure_; }
  void setSecure(bool on);
  bool isEditable = true;
  // The name a harness target "@name" finds the field by.
  std::string fieldName;
  std::function<void(const FieldEvent&)> listener;

  bool isFocused() const;
  // What is drawn: the placeholder when empty, dots for secure entry, else the text.
  std::string shownText() const;
  // Whether one typed character fits the input type (given the text so far).
  bool accepts(std::string_view ch) const;

  double width() const override { return w_; }
  double height() const override { return h_; }
  void setWidth(double w) override;
  void setHeight(double h) override;

  Color textColor{0, 0, 0, 1};
  Color placeholderColor{0.46, 0.46, 0.46, 1};  // pale, yet 4.5:1 on white
  Rect& background() { return *bg_; }
  const TextObject& drawnText() const { return *txt_; }

 private:
  friend class Keyboard;
  void layout();
  void emit(const FieldEvent& e);

  Weak<Keyboard> keyboard_;
  bool multiline_;
  double w_, h_;
  std::string text_, placeholder_, face_;
  double size_ = 20;
  TextAlign align_ = TextAlign::Left;
  InputType type_ = InputType::Default;
  bool secure_ = false;
  Rect* bg_;
  TextObject* txt_;
  Rect* caret_;
};

}  // namespace eng
