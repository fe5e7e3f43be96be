#include "view/ui/text/TextField.h"

#include <memory>

#include "engine/host/Runtime.h"
#include "run/App.h"

namespace app {
namespace {

eng::TextAlign fieldAlign(const std::string& a) {
  if (a == "left") return eng::TextAlign::Left;
  if (a == "right") return eng::TextAlign::Right;
  return eng::TextAlign::Center;
}

void setUp(App& app, eng::NativeField& f, const Value& text, double fontSize, const std::string& placeholder,
           const std::string& inputType, FieldListener listener) {
  // The engine draws fields in content units, so the size needs no scaling.
  f.setFont(app.theme.getFont().face, fontSize);
  f.setPlaceholder(placeholder);
  f.setInputType(eng::parseInputType(inputType));
  f.isEditable = true;
  f.setText(toText(text));
  if (listener) f.listener = editReports(std::move(listener));
}

}  // namespace

std::function<void(const eng::FieldEvent&)> editReports(FieldListener listener) {
  // Platforms may send both "submitted" and "ended" for one edit; the flag
  // lets only the first of them through.
  auto editing = std::make_shared<bool>(false);
  return [listener = std::move(listener), editing](const eng::FieldEvent& e) {
    switch (e.phase) {
      case eng::FieldEvent::Phase::Began:
        if (*editing) return;
        *editing = true;
        listener(e, "began");
        break;
      case eng::FieldEvent::Phase::Ended:
      case eng::FieldEvent::Phase::Submitted:
        if (!*editing) return;
        *editing = false;
        listener(e, "ended");
        break;
      case eng::FieldEvent::Phase::Editing:
        // Typing again after a submit, still focused, is a new edit.
        if (*editing) return;
        *editing = true;
        listener(e, "began");
        break;
    }
  };
}

eng::NativeField& TextField(App& app, const Value& text, double width, double height, double fontSize,
                            const std::string& placeholder, FieldOptions o) {
  eng::NativeField& f = app.rt.native.createField(0, 0, width, height, o.owner);
  setUp(app, f, text, fontSize, placeholder, o.inputType, std::move(o.listener));
  f.setAlign(fieldAlign(o.align));
  f.setSecure(o.secure);
  if (!o.name.empty()) f.fieldName = o.name;
  return f;
}

eng::NativeField& TextBox(App& app, const Value& text, double width, double height, double fontSize,
                          const std::string& placeholder, BoxOptions o) {
  eng::NativeField& f = app.rt.native.createBox(0, 0, width, height, o.owner);
  setUp(app, f, text, fontSize, placeholder, o.inputType, std::move(o.listener));
  return f;
}

}  // namespace app
