#include "view/ui/Shortcuts.h"

#include "main/App.h"
#include "view/ui/button/Button.h"
#include "view/ui/layer/BusyLayer.h"
#include "view/ui/text/Text.h"

namespace app {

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
  if (!app.busy) makeBusy(app);
  app.busy->setBusy(on);
}

}  // namespace app
