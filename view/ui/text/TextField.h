#pragma once
// The platform's native one-line field and multi-line box with the settings
// screens need. They answer the native object itself; its text() is what was
// typed. A listener hears two reports per edit: "began" when editing starts
// and exactly one "ended" when it ends or is submitted. Nothing typed is
// written to the console.
#include <functional>
#include <string>

#include "engine/native/NativeField.h"
#include "main/Value.h"

namespace eng {
class Tracked;
}

namespace app {

class App;

// phase: "began" or "ended".
using FieldListener = std::function<void(const eng::FieldEvent& event, const std::string& phase)>;

struct FieldOptions {
  std::string inputType = "default";  // "default", "number", "decimal", "phone", "email", "url"
  std::string align = "center";       // "left", "center", "right"
  FieldListener listener{};
  std::string name{};                 // harness target "@name"
  bool secure = false;                // secure entry: dots drawn, dots in the state dump
  const eng::Tracked* owner = nullptr;  // the field goes when it dies (a screen)
};

struct BoxOptions {
  std::string inputType = "userInput";
  FieldListener listener{};
  const eng::Tracked* owner = nullptr;
};

// A native field at 0, 0 of the native layer (move it with x, y).
eng::NativeField& TextField(App& app, const Value& text, double width, double height, double fontSize,
                            const std::string& placeholder = "", FieldOptions options = {});
eng::NativeField& TextBox(App& app, const Value& text, double width, double height, double fontSize,
                          const std::string& placeholder = "", BoxOptions options = {});

// Turns the platform's phases into the two reports (used by both makers).
std::function<void(const eng::FieldEvent&)> editReports(FieldListener listener);

}  // namespace app
