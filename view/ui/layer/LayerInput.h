#pragma once
// A layer to type one question into a native field: the caption `header`
// and the field `textBox`, focused at once and holding the caller's current
// text. The return key hands the text on and closes the layer; the close bar
// and the back key close it without handing anything on.
#include <functional>
#include <string>

#include "engine/core/Lifetime.h"
#include "engine/native/NativeField.h"
#include "view/ui/layer/Layer.h"

namespace app {

class Text;

struct QuestionInput {
  std::function<std::string()> txt;              // the current question
  std::function<void(const std::string&)> func;  // takes the new text (an empty one too)
};

class LayerInput : public Layer {
 public:
  LayerInput(App& app, QuestionInput settings);

  // Hands the field's text on and stays open.
  void save();

  Text& header() const { return *header_; }
  eng::NativeField* textBox() const { return field_.get(); }

 private:
  void handOn();
  QuestionInput settings_;
  Text* header_;
  eng::Weak<eng::NativeField> field_;
};

}  // namespace app
