#pragma once
// The good card's text editor (administrator mode): the name, the
// description, the unit and the price over the card. The field being edited
// is lifted above the keyboard, the others hidden; a tap beside it ends the
// edit. "back" writes the texts into the card's good and reports; a price
// that reads as no number is refused and the old price kept.
#include <functional>
#include <memory>
#include <string>

#include "engine/display/Group.h"
#include "main/Value.h"

namespace eng {
class NativeField;
struct FieldEvent;
}

namespace app {

class App;
class InputFieldController;
class StepperObjects;
class Text;

class ObjectEditor : public eng::Group {
 public:
  // good: the card's good, which outlives the editor; done: after "back" took the texts.
  ObjectEditor(App& app, Value& good, std::function<void()> done);
  ~ObjectEditor() override;

  // Takes the texts into the good (false when the price was refused) and closes.
  bool back();
  // Ends the edit now on, if any.
  void endEdit();
  // Shows the description box over its block and gives it the keyboard.
  void editDescription();

  eng::NativeField& nameField() const { return *name_; }
  eng::NativeField& descrBox() const { return *box_; }
  eng::NativeField& priceField() const { return *price_; }
  StepperObjects& unitStepper() const { return *unit_; }

 private:
  // The build steps, top down; each takes its top and answers the next one.
  double buildName(double y);
  double buildDescription(double y);
  double buildUnit(double y);
  void buildPrice(double y);
  void buildBack();
  double left() const;  // the fields' x
  // Every field's listener: the field being edited is lifted, the rest come back after it.
  void edited(const eng::FieldEvent& e, const std::string& phase);

  App& app_;
  Value& good_;
  std::function<void()> done_;
  std::unique_ptr<InputFieldController> lift_;
  eng::NativeField* name_;
  eng::NativeField* box_;
  eng::NativeField* price_;
  eng::Group* block_;
  Text* blockText_ = nullptr;
  StepperObjects* unit_;
};

}  // namespace app
