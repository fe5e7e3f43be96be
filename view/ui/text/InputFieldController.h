#pragma once
// Lifts the field being edited above the on-screen keyboard: while one field
// of a form is lifted to `yPos` (content y), the form's other fields are
// hidden and a veil dims the screen; a tap on the veil puts everything back.
// The form's field listener calls show() when editing begins in a field.
#include <optional>
#include <vector>

#include "engine/anim/Tweens.h"
#include "engine/core/Lifetime.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Shapes.h"
#include "main/DisplayHelpers.h"

namespace app {

class App;

class InputFieldController : public eng::Tracked {
 public:
  // yPos: where the field's top goes (50 when none is given; 0 stays 0).
  explicit InputFieldController(App& app, std::optional<double> yPos = std::nullopt);
  ~InputFieldController() override;

  double yPos = 50;

  // The form's fields: native fields, or groups that hold one (FormField).
  void setObjects(const std::vector<eng::DisplayObject*>& fields);
  void setObjects(const std::vector<NamedRef>& pairs);  // as alignObjList answers them

  // Lifts the field; a field already lifted is put back first (the veil stays).
  void show(eng::DisplayObject& field);
  // Puts everything back; nothing when no field is lifted.
  void hide();

  eng::DisplayObject* targ() const { return targ_.get(); }
  double yp() const { return yp_; }
  eng::Rect* bg_triggerClip() const { return veil_.get(); }

 private:
  void putBack(double ms);
  App& app_;
  std::vector<eng::Weak<eng::DisplayObject>> objects_;
  eng::Weak<eng::DisplayObject> targ_;
  double yp_ = 0;
  eng::Weak<eng::Rect> veil_;
  eng::TweenHandle lift_;
  // Fields on their way back, with the rest position each is going to.
  struct Back {
    eng::Weak<eng::DisplayObject> field;
    double y = 0;
    eng::TweenHandle tween;
  };
  std::vector<Back> backs_;
};

}  // namespace app
