/*
 * Holds the text of a native field, decides which characters fit its input type, and draws it as a
 * background, a text object and a caret. Setters that affect the drawing store their value and
 * call layout(), which works out everything again from the stored state. Focus is not kept here:
 * isFocused() asks the Keyboard, which the field refers to weakly.
 */
#include "engine/native/NativeField.h"

#include <algorithm>
#include <cmath>

#include "engine/native/Keyboard.h"
#include "engine/native/Utf8.h"

namespace eng {
namespace {
constexpr double kPad = 8;
const char* kDot = "\xE2\x80\xA2";  // •

// Only a single ASCII byte counts, so digits from other scripts, which take several bytes, are
// refused.
bool isDigit(std::string_view c) { return c.size() == 1 && c[0] >= '0' && c[0] <= '9'; }
}  // namespace

InputType parseInputType(std::string_view n) {
  // Names are matched exactly, case included; these are the same names that inputTypeName() gives
  // back.
  if (n == "number") return InputType::Number;
  if (n == "decimal") return InputType::Decimal;
  if (n == "phone") return InputType::Phone;
  if (n == "email") return InputType::Email;
  if (n == "url") return InputType::Url;
  if (n == "userInput") return InputType::UserInput;
  return InputType::Default;
}

const char* inputTypeName(InputType t) {
  switch (t) {
    case InputType::Number: return "number";
    case InputType::Decimal: return "decimal";
    case InputType::Phone: return "phone";
    case InputType::Email: return "email";
    case InputType::Url: return "url";
    case InputType::UserInput: return "userInput";
    case InputType::Default: break;
  }
  return "default";
}

const char* phaseName(FieldEvent::Phase p) {
  switch (p) {
    case FieldEvent::Phase::Began: return "began";
    case FieldEvent::Phase::Editing: return "editing";
    case FieldEvent::Phase::Ended: return "ended";
    case FieldEvent::Phase::Submitted: return "submitted";
  }
  return "";
}

NativeField::NativeField(Keyboard& keyboard, double width, double height, bool multiline)
    : keyboard_(&keyboard), multiline_(multiline), w_(width), h_(height) {
  bg_ = &insert(std::make_unique<Rect>(w_, h_), "bg");
  bg_->fill = Paint::solid({1, 1, 1, 1});
  bg_->stroke = Paint::solid({0.7, 0.7, 0.7, 1});
  bg_->strokeWidth = 1;
  txt_ = &insert(std::make_unique<TextObject>(TextStyle{}), "txt");
  caret_ = &insert(std::make_unique<Rect>(2, size_), "caret");
  caret_->fill = Paint::solid({0.1, 0.4, 0.9, 1});
  caret_->isVisible = false;
  clipWidth = w_;
  clipHeight = h_;
  // A tap on the field focuses it; touches on it never fall through to what lies below.
  onTap = [this](const TapEvent&) {
    // The tap is taken even when the field is not editable or the keyboard is gone; only the focus
    // is skipped.
    if (auto* kb = keyboard_.get(); kb && isEditable) kb->setFocus(this);
    return true;
  };
  onTouch = [](const TouchEvent&) { return true; };
  keyboard.add(this);
  // layout() uses bg_, txt_ and caret_, so it must come after the three inserts.
  layout();
}

NativeField::~NativeField() = default;

void NativeField::setText(std::string t) {
  // The text is taken as given: accepts() is not consulted here, so a program can set text that
  // the input type would refuse from typing.
  text_ = std::move(t);
  layout();
}
void NativeField::setPlaceholder(std::string p) {
  placeholder_ = std::move(p);
  layout();
}
void NativeField::setFont(std::string face, double size) {
  face_ = std::move(face);
  // A size of zero or less keeps the former size.
  size_ = size > 0 ? size : size_;
  layout();
}
void NativeField::setAlign(TextAlign a) {
  align_ = a;
  layout();
}
void NativeField::setSecure(bool on) {
  secure_ = on;
  layout();
}
void NativeField::setWidth(double w) {
  w_ = std::max(0.0, w);
  layout();
}
void NativeField::setHeight(double h) {
  h_ = std::max(0.0, h);
  layout();
}

bool NativeField::isFocused() const {
  auto* kb = keyboard_.get();
  return kb && kb->focused() == this;
}

std::string NativeField::shownText() const {
  if (text_.empty()) return placeholder_;
  if (!secure_) return text_;
  std::string dots;
  // One dot per character, not per byte: two Cyrillic letters take four bytes but give two dots.
  for (size_t i = 0, n = utf8::count(text_); i < n; ++i) dots += kDot;
  return dots;
}

bool NativeField::accepts(std::string_view ch) const {
  if (ch.empty()) return false;
  // A line break is accepted only in a box of free text; the next line refuses it in the other
  // cases.
  if (multiline_ && ch == "\n") return type_ == InputType::Default || type_ == InputType::UserInput;
  if (ch == "\n" || ch == "\r" || ch == "\t") return false;
  switch (type_) {
    case InputType::Number: return isDigit(ch);
    case InputType::Decimal:
      if (isDigit(ch)) return true;
      // One separator of either kind: after "3.1" both "." and "," are refused.
      if (ch == "." || ch == ",") return text_.find_first_of(".,") == std::string::npos;
      return false;
    case InputType::Phone:
      // The size check comes first because ch[0] stands for the whole character only when it is
      // one byte long.
      return isDigit(ch) || (ch.size() == 1 && std::string_view("+*#,()- ").find(ch[0]) != std::string_view::npos);
    case InputType::Email:
    case InputType::Url: return ch != " ";
    case InputType::Default:
    case InputType::UserInput: break;
  }
  return true;
}

void NativeField::emit(const FieldEvent& e) {
  if (!listener) return;
  auto l = listener;  // the listener may replace itself or remove the field
  l(e);
}

void NativeField::layout() {
  bg_->setWidth(w_);
  bg_->setHeight(h_);
  clipWidth = w_;
  clipHeight = h_;
  bool empty = text_.empty();
  TextStyle st;
  st.text = shownText();
  st.face = face_;
  st.size = size_;
  // Boxes are laid out from the left whatever align_ says, and wrap inside the padding: a width of
  // 200 wraps at 184. One-line fields use 0, for no wrapping.
  st.align = multiline_ ? TextAlign::Left : align_;
  st.wrapWidth = multiline_ ? std::max(1.0, w_ - 2 * kPad) : 0;
  txt_->setText(st.text);
  txt_->setFace(st.face);
  txt_->setSize(st.size);
  txt_->setWrapWidth(st.wrapWidth);
  txt_->setAlign(st.align);
  txt_->fill = Paint::solid(empty ? placeholderColor : textColor);
  txt_->isVisible = !st.text.empty();

  // Measured only after the text, face, size and wrapping are set, since the width and height
  // depend on them.
  double tw = txt_->width(), th = txt_->height();
  double lineH = size_ * 1.25;
  double inner = w_ - 2 * kPad;
  double tx = kPad, ty = kPad;
  double fit = 1;
  if (!multiline_) {
    if (tw > inner && !empty && !isFocused() && inner > 0) {
      // With w_ 100 the inner width is 84, so text 168 wide is drawn at scale 0.5. It then starts
      // at the left padding whatever the alignment.
      fit = inner / tw;  // too long, at rest: the whole value, smaller
      tw = inner;
      th *= fit;
    } else if (tw > inner && !empty) {
      // With w_ 100 and text 168 wide, tx is -76: the text ends at 92 and the clip hides its
      // start.
      tx = w_ - kPad - tw;  // too long while typing: keep the end (where typing happens) in view
    } else if (align_ == TextAlign::Center)
      tx = (w_ - tw) / 2;
    else if (align_ == TextAlign::Right)
      tx = w_ - kPad - tw;
    ty = (h_ - th) / 2;
  } else if (th > h_ - 2 * kPad && !empty) {
    // With h_ 60 and text 100 high, ty is -48, so the last line ends at 52, just above the bottom
    // padding.
    ty = h_ - kPad - th;  // scroll so the last line shows
  }
  txt_->x = tx;
  txt_->y = ty;
  txt_->xScale = txt_->yScale = fit;

  // The caret stands after the last character (on the last line of a box).
  double cx, cy;
  if (empty) {
    // With no text the caret stands where the first character will appear, not after the
    // placeholder.
    cx = multiline_ || align_ == TextAlign::Left ? kPad : (align_ == TextAlign::Center ? w_ / 2 : w_ - kPad);
    cy = multiline_ ? kPad : (h_ - lineH) / 2;
  } else if (!multiline_) {
    cx = tx + tw;
    cy = (h_ - lineH) / 2;
  } else {
    std::string shown = shownText();
    auto nl = shown.rfind('\n');
    TextStyle last = st;
    last.text = nl == std::string::npos ? shown : shown.substr(nl + 1);
    last.wrapWidth = 0;
    TextObject probe(last);
    // The last paragraph is measured unwrapped, and the remainder estimates where its last row
    // ends: 400 wide at a wrap of 184 leaves 32. The lower bound of 1 keeps the divisor from being
    // zero.
    double lw = std::fmod(probe.width(), std::max(1.0, st.wrapWidth));
    cx = tx + lw;
    cy = ty + th - lineH;
  }
  caret_->setHeight(lineH);
  // The caret is 2 wide, so this keeps it inside the right edge.
  caret_->x = std::min(cx, w_ - 2);
  caret_->y = cy;
  // Focus is read during layout, so a focus change shows in the caret and in the text's fit only
  // after the next layout().
  caret_->isVisible = isFocused() && isEditable;
  markDirty();
}

}  // namespace eng
