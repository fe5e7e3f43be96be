#pragma once
// A native one-line field of a form, 100 high, with an optional caption to
// its left. The native field lives in the native layer above everything; it
// follows this group's place and visibility on every frame, so the field
// moves, hides and goes with the group. `field` is the field's slot in the
// group (for layout); `captionTxt` the caption.
#include <functional>
#include <string>

#include "engine/core/Lifetime.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/native/NativeField.h"

namespace app {

class App;
class Text;

class FormField : public eng::Group {
 public:
  using Listener = std::function<void(const eng::FieldEvent&)>;

  // inputType: "userInput" (the default keyboard) or a field input type
  // ("number", "email", ...); align: "left", "center" or "right"; text: the
  // placeholder and, with the caption flag, the caption; ratio: the caption
  // takes the usable width / ratio.
  FormField(App& app, double width, Listener listener = nullptr, const std::string& inputType = "userInput",
            const std::string& align = "left", const std::string& text = "", bool caption = false,
            double ratio = 2, const std::string& captionFont = "formCaptionText");

  void setText(const std::string& text);
  std::string getText() const;

  eng::NativeField* field() const { return field_.get(); }
  eng::Rect& slot() const { return *slot_; }
  Text* captionTxt() const { return caption_; }

  // Puts the native field where the slot is now (also done on every frame).
  void follow();

 private:
  eng::Rect* slot_;
  Text* caption_ = nullptr;
  eng::Weak<eng::NativeField> field_;
  eng::Handle frame_;
};

}  // namespace app
