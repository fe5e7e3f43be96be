/*
 * Overlays two picture buttons and lets setActive decide which one is visible, both for taps and
 * for calls from outside.
 */
#include "view/ui/button/Switch.h"

#include "run/App.h"
#include "view/ui/button/ButtonPic.h"

namespace app {

Switch::Switch(App& app, const std::string& onPic, const std::string& offPic, double width, double height,
               std::function<void(bool)> onChange)
    : onChange_(std::move(onChange)) {
  on_btn_ = &insert(
      std::make_unique<ButtonPic>(app, onPic, width, height, [this](const Value&) { setActive(true); }),
      "buttonOn");
  off_btn_ = &insert(
      std::make_unique<ButtonPic>(app, offPic, width, height, [this](const Value&) { setActive(false); }),
      "buttonOff");
  // Hides one of the two buttons from the start; quiet, so onChange is not called during
  // construction.
  setActive(true, true);
}

void Switch::setActive(bool state, bool quiet) {
  on_ = state;
  on_btn_->isVisible = !state;
  off_btn_->isVisible = state;
  markDirty();
  // Reported last, so the callback already sees the new isOn(). Setting the same state again
  // reports again.
  if (!quiet && onChange_) onChange_(state);
}

}  // namespace app
