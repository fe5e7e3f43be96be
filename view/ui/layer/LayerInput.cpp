/*
 * Prefills a native field from the caller's getter and passes the typed text back through the
 * caller's function. The return key and save() share handOn(), but only the return key removes the
 * layer afterwards. The field is held weakly and its listener holds the layer weakly, so neither
 * relies on the other still being there.
 */
#include "view/ui/layer/LayerInput.h"

#include "engine/host/Runtime.h"
#include "run/App.h"
#include "main/Labels.h"
#include "main/Paint.h"
#include "view/ui/UiKit.h"
#include "view/ui/text/Text.h"
#include "view/ui/text/TextField.h"

namespace app {

LayerInput::LayerInput(App& app, QuestionInput settings)
    : Layer(app, "LayerInput", 0.98, "infoLayerBg", true, "crossLightboxTransp"),
      settings_(std::move(settings)) {
  const Layout l = uikit::layoutOf(app);
  header_ = &insert(std::make_unique<Text>(app, getLabel(app.LABELS, "saveYourQuestion"), l.getContentW(),
                                           "textHeaderArticle", HAlign::Center),
                    "header");
  header_->x = l.getContentX();
  header_->y = l.getContentY();

  FieldOptions o;
  o.align = "left";
  o.owner = this;
  o.name = "textBox";
  // Without a txt getter the field starts empty.
  eng::NativeField& f = TextField(app, settings_.txt ? settings_.txt() : std::string(), l.getContentW(),
                                  l.getContentH() / 2, 22, getLabel(app.LABELS, "questionHint"), o);
  f.x = l.getContentX();
  // The field follows the caption's measured height, so a caption that wraps to more lines pushes
  // it down.
  f.y = header_->y + header_->height();
  f.setFont(app.theme.getFont().face + " Bold", 22);
  f.background().fill = eng::Paint::none();
  f.background().stroke = eng::Paint::none();
  // The info layer's ground is light: its own text colour keeps the question readable.
  f.textColor = toEng(app.theme.getColor("default"));
  f.setText(std::string(f.text()));  // drawn again in that colour
  // The question's taker may close the layer itself: it is looked at again after.
  eng::Weak<LayerInput> self(this);
  // Only a submit counts, and not one during the fade-out, when the text has been handed on or the
  // layer dismissed.
  f.listener = [self](const eng::FieldEvent& e) {
    auto* l = self.get();
    if (!l || l->isClosing() || e.phase != eng::FieldEvent::Phase::Submitted) return;
    l->handOn();
    if (auto* still = self.get()) still->remove();
  };

  field_ = &f;
  app.rt.native.keyboard().setFocus(&f);
}

void LayerInput::handOn() {
  // If the field has gone, func still runs and gets an empty string, as it does for a blank field.
  auto* f = field_.get();
  if (settings_.func) settings_.func(f ? f->text() : std::string());
}

void LayerInput::save() {
  if (!isClosing()) handOn();
}

}  // namespace app
