#include "view/ui/Shortcuts.h"

#include "engine/anim/Easing.h"
#include "run/App.h"
#include "main/Layout.h"
#include "view/ui/button/Button.h"
#include "view/ui/button/ImgButton.h"
#include "view/ui/layer/LayerFile.h"
#include "view/ui/layer/LayerInput.h"
#include "view/ui/layer/LayerText.h"
#include "view/ui/layer/BusyLayer.h"
#include "view/ui/text/Text.h"

namespace app {
namespace {

// The shortcut's own fade of a layer; the tween ends with the layer.
void fadeLayer(App& app, eng::DisplayObject& layer, double fromAlpha, double ms) {
  // The tween names only its end value 1, so the starting alpha has to be set on the layer first.
  layer.alpha = fromAlpha;
  eng::TweenSpec s;
  s.set(eng::Prop::Alpha, 1);
  s.time = ms;
  s.easing = eng::easingByName(EASING);
  // No handle is kept here, so the tween is detached to run on after this function returns.
  app.rt.tweens.to(layer, s).detach();
}

}  // namespace

std::unique_ptr<Text> makeText(App& app, const Value& text, std::optional<double> width,
                               const std::string& fontId, const Value& align, const std::string& colorId) {
  return std::make_unique<Text>(app, text, width, fontId, alignFrom(align), colorId);
}

std::unique_ptr<Text> makeTxt(App& app, const Value& text, std::optional<double> width,
                              const std::string& fontId, const Value& align) {
  app.console("@ makeTxt. fontId=" + fontId);
  return makeText(app, text, width, fontId, align);
}

std::unique_ptr<Button> makeButton(App& app, const Value& label, std::optional<double> width,
                                   std::optional<double> height, const std::string& style, Action action) {
  return std::make_unique<Button>(app, label, width, height, style, std::move(action));
}

void setBusy(App& app, bool on) {
  // The keeper is made on first use, even for a call with false, because the next line
  // dereferences it; makeBusy has to fill app.busy.
  if (!app.busy) makeBusy(app);
  app.busy->setBusy(on);
}

std::unique_ptr<ImgButton> makeImgButton(App& app, const ImageButtonStyle& style, Action fn, Value param) {
  return std::make_unique<ImgButton>(app, style, std::move(fn), std::move(param));
}

LayerInput& makeLayerInput(App& app, QuestionInput settings) {
  app.console("@ makeTextInput");
  return openLayer<LayerInput>(app, std::move(settings));
}

LayerFile& makeLayerFile(App& app, const std::string& textId) {
  app.console("@ makeInfoWindowFile");
  auto& layer = openLayer<LayerFile>(app, textId);
  // Comes after openLayer, since it needs the layer, and replaces the alpha that opening has left
  // on it.
  fadeLayer(app, layer, 0, 700);
  return layer;
}

LayerText& makeLayerText(App& app, const Value& record) {
  app.console("@ makeLayerText");
  auto& layer = openLayer<LayerText>(app, record);
  fadeLayer(app, layer, 0.01, 300);
  return layer;
}

}  // namespace app
