/*
 * Pairs a native input field with an invisible slot in the display group. The constructor sizes
 * the caption and field, creates both, and registers follow() to run on each frame. follow()
 * copies the slot's place and visibility to the native field, which is held weakly, so the methods
 * do nothing or return an empty text once it is gone.
 */
#include "view/ui/cont/FormField.h"

#include "engine/host/Runtime.h"
#include "run/App.h"
#include "view/ui/text/Text.h"
#include "view/ui/text/TextField.h"

namespace app {
namespace {

constexpr double kFieldH = 100;
constexpr double kGap = 30;
constexpr double kFontSize = 40;

}  // namespace

FormField::FormField(App& app, double width, Listener listener, const std::string& inputType,
                     const std::string& align, const std::string& text, bool caption, double ratio,
                     const std::string& captionFont) {
  // The 30 kept back is the gap beside the caption. Width 330 and ratio 2 give 300 usable, a
  // caption of 150 and a field of 150 at x 180, ending at 330. Without a caption the field starts
  // at 0 and stays 30 short of the width.
  const double usable = width - 30;
  // A ratio of 0 or less gives the caption no width instead of dividing by it.
  const double captionW = caption && ratio > 0 ? usable / ratio : 0;
  const double fieldW = caption ? usable - captionW : usable;

  FieldOptions o;
  // "userInput" names the default keyboard.
  o.inputType = inputType == "userInput" ? "default" : inputType;
  // Beside its caption the field's text always starts at the left.
  o.align = caption ? "left" : align;
  o.owner = this;
  eng::NativeField& f = TextField(app, "", fieldW, kFieldH, kFontSize, text, o);
  if (listener) f.listener = std::move(listener);
  field_ = &f;

  double fieldX = 0;
  if (caption) {
    caption_ = &insert(std::make_unique<Text>(app, text, captionW, captionFont, HAlign::Right), "captionTxt");
    caption_->y = (kFieldH - caption_->height()) / 2;
    fieldX = captionW + kGap;
  }
  slot_ = &insert(std::make_unique<eng::Rect>(fieldW, kFieldH), "field");
  slot_->fill = eng::Paint::none();
  slot_->x = fieldX;

  frame_ = app.rt.timers.onFrame([this](double) { follow(); }, lifeToken());
  // Places the field at once instead of leaving it at 0, 0 until the first frame.
  follow();
}

void FormField::follow() {
  eng::NativeField* f = field_.get();
  if (!f) return;
  const eng::Point at = slot_->localToContent({0, 0});
  const bool shown = stage() != nullptr && effectivelyVisible();
  // Writes and asks for a redraw only on a change, so a resting form causes none.
  if (f->x != at.x || f->y != at.y || f->isVisible != shown) {
    f->x = at.x;
    f->y = at.y;
    f->isVisible = shown;
    markDirty();
  }
}

void FormField::setText(const std::string& text) {
  if (auto* f = field_.get()) f->setText(text);
}

std::string FormField::getText() const {
  auto* f = field_.get();
  return f ? f->text() : std::string();
}

}  // namespace app
