/*
 * Moves one form field at a time to a set height, hides the others and covers the screen with a
 * veil, then reverses this. show() starts the lift; putBack() returns the field, either for the
 * next show() or from hide(). Fields and veil are held weakly, so they may be destroyed first.
 */
#include "view/ui/text/InputFieldController.h"

#include "engine/anim/Easing.h"
#include "engine/display/Group.h"
#include "engine/host/Runtime.h"
#include "run/App.h"
#include "view/ui/UiKit.h"

namespace app {

InputFieldController::InputFieldController(App& app, std::optional<double> y)
    : yPos(y ? *y : 50), app_(app) {}

InputFieldController::~InputFieldController() {
  // The veil sits in the stage's overlay, so it would outlast the controller.
  if (auto* v = veil_.get()) v->removeSelf();
}

void InputFieldController::setObjects(const std::vector<eng::DisplayObject*>& fields) {
  objects_.clear();
  for (auto* f : fields)
    if (f) objects_.emplace_back(f);
}

void InputFieldController::setObjects(const std::vector<NamedRef>& pairs) {
  objects_.clear();
  for (const auto& [f, name] : pairs)
    if (f) objects_.emplace_back(f);
}

void InputFieldController::show(eng::DisplayObject& field) {
  // Runs before targ_ and yp_ are overwritten, since it needs the old values.
  if (targ_) putBack(100);
  for (auto& w : objects_)
    if (auto* o = w.get(); o && o != &field) o->isVisible = false;

  if (!veil_) {
    const Layout l = uikit::layoutOf(app_);
    auto veil = std::make_unique<eng::Rect>(l.getScreenW(), l.getScreenH());
    veil->fill = uikit::colorPaint(app_, "black");
    veil->alpha = 0.5;
    veil->isHitTestable = true;
    veil->onTap = eng::live(this, [](InputFieldController& c, const eng::TapEvent&) {
      c.hide();
      return true;
    });

    veil->onTouch = [](const eng::TouchEvent&) { return true; };
    veil_ = &app_.rt.stage.overlayLayer().insert(std::move(veil), "bg_triggerClip");
  }

  targ_ = &field;
  yp_ = field.y;
  // A field still on its way back rests where it was before its last lift.
  std::erase_if(backs_, [](const Back& b) { return !b.tween.active() || !b.field; });
  for (auto it = backs_.begin(); it != backs_.end(); ++it)
    if (it->field.get() == &field) {
      // If a field resting at 400 is lifted again while passing 250, 400 must be kept, or it would
      // later come to rest at 250.
      yp_ = it->y;
      backs_.erase(it);  // its tween ends here
      break;
    }
  // yPos is a content y; the field's own y is in its parent's coordinates.
  double target = yPos;
  // In an unscaled parent whose origin lies 200 down the content, yPos 50 becomes -150.
  if (auto* p = field.parent()) target = p->contentToLocal({0, yPos}).y;
  eng::TweenSpec s;
  s.set(eng::Prop::Y, target);
  s.time = 250;
  s.easing = eng::easing::inOutCirc;
  lift_ = app_.rt.tweens.to(field, s);
  eng::DisplayObject::markDirty();
}

void InputFieldController::putBack(double ms) {
  eng::DisplayObject* f = targ_.get();
  targ_ = nullptr;
  lift_.cancel();
  if (!f) return;
  eng::TweenSpec s;
  s.set(eng::Prop::Y, yp_);
  s.time = ms;
  s.easing = eng::easing::outCirc;
  std::erase_if(backs_, [](const Back& b) { return !b.tween.active(); });
  // The rest position is stored with the tween so that show() can recover it midway.
  backs_.push_back({f, yp_, app_.rt.tweens.to(*f, s)});
}

void InputFieldController::hide() {
  // The veil is tested too: if the lifted field was destroyed, the screen must still be uncovered.
  if (!targ_ && !veil_) return;
  for (auto& w : objects_)
    if (auto* o = w.get()) o->isVisible = true;
  app_.rt.native.keyboard().setFocus(nullptr);
  putBack(100);
  if (auto* v = veil_.get()) v->removeSelf();
  veil_ = nullptr;
  eng::DisplayObject::markDirty();
}

}  // namespace app
