#pragma once
// Shortcuts of the helper library for controls and layers: a control of the
// component library with fewer arguments, the busy layer on and off, and the
// text layers opened with a fade of their own.
// They live here, not in the shell, because the shell cannot include the
// components.
#include <memory>
#include <optional>
#include <string>

#include "main/Theme.h"
#include "main/Value.h"
#include "view/ui/Action.h"

namespace app {

class App;
class Button;
class ImgButton;
class LayerFile;
class LayerInput;
class LayerText;
class Text;
struct QuestionInput;

// A Text with these arguments; align: true centred, "right", else left.
std::unique_ptr<Text> makeText(App& app, const Value& text, std::optional<double> width = std::nullopt,
                               const std::string& fontId = "default", const Value& align = false,
                               const std::string& colorId = "");
// The same without a colour, first writing "@ makeTxt. fontId=<id>".
std::unique_ptr<Text> makeTxt(App& app, const Value& text, std::optional<double> width = std::nullopt,
                              const std::string& fontId = "default", const Value& align = false);
// A text button with these arguments; without an action a tap only flashes it.
std::unique_ptr<Button> makeButton(App& app, const Value& label, std::optional<double> width = std::nullopt,
                                   std::optional<double> height = std::nullopt,
                                   const std::string& style = "basicButton", Action action = nullptr);
// "@ setBusy: <flag>"; true shows a busy layer and keeps it (a kept one goes
// first), false removes the kept one. Makes the run's keeper when it has none.
void setBusy(App& app, bool on);
// An image button of the style (an entry of BUTTONS) at the default scale.
std::unique_ptr<ImgButton> makeImgButton(App& app, const ImageButtonStyle& style, Action fn = nullptr,
                                         Value param = nullptr);

// Opens the question layer (console "@ makeTextInput").
LayerInput& makeLayerInput(App& app, QuestionInput settings);
// Opens the article layer of the text id at alpha 0 and fades it in over
// 700 ms (console "@ makeInfoWindowFile").
LayerFile& makeLayerFile(App& app, const std::string& textId);
// Opens the text layer of the record {header, text} at alpha 0.01 and fades
// it in over 300 ms, while its own fade-in runs too (console "@ makeLayerText").
LayerText& makeLayerText(App& app, const Value& record);

}  // namespace app
