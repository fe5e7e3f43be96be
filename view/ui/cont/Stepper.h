#pragma once
// Steppers: a count set with "-" and "+" (`Stepper`), or an entry of a short
// list picked with "<" and ">" (`StepperObjects`, whose arrows hide at the
// ends of the list). Both report the new value after every press.
#include <functional>
#include <string>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "main/Value.h"

namespace app {

class App;
class Button;
class Text;

class Stepper : public eng::Group {
 public:
  using OnChange = std::function<void(double value)>;
  // The start value is kept as given (not clamped, not made whole: a count
  // from a file may be any number); "+" stops at `limit`, "-" at 1.
  Stepper(App& app, double width, double height, double start, double limit, OnChange onChange = nullptr);

  double cur;
  double limit;

  double getValue() const { return cur; }
  void buttonAlpha(double alpha = 1);
  void bgAlpha(double alpha = 1);

  eng::Rect& bg() const { return *bg_; }
  Button& bMinus() const { return *bMinus_; }
  Button& bPlus() const { return *bPlus_; }
  Text& Digit() const { return *digit_; }

 private:
  void press(int step);
  App& app_;
  OnChange onChange_;
  eng::Rect* bg_;
  Button* bMinus_;
  Button* bPlus_;
  Text* digit_;
};

// Theme ids of a StepperObjects; an empty id falls back as an unknown one does.
struct StepperStyle {
  std::string stepperBgColor = "stepperBgColor";  // colour of the background
  std::string counterText = "counterText";        // font of the label
  std::string stepperBtn = "stepperBtn";          // button style of the arrows
};

class StepperObjects : public eng::Group {
 public:
  using OnChange = std::function<void(int index)>;
  // labels: a list of texts, or of lists whose first element is the text.
  // index counts from 1; one outside the list shows an empty label.
  StepperObjects(App& app, double width, double height, int index, Value labels, OnChange onChange = nullptr,
                 StepperStyle style = {});

  int cur;
  Value labels;
  StepperStyle style;

  int getValue() const { return cur; }
  // The text of the entry at the index (from 1); empty outside the list.
  static std::string labelAt(const Value& labels, int index);

  eng::Rect& bg() const { return *bg_; }
  Button& bMinus() const { return *bMinus_; }
  Button& bPlus() const { return *bPlus_; }
  Text& Digit() const { return *digit_; }

 private:
  void press(int step);
  void showLabel();
  void setArrows();
  int count() const;
  App& app_;
  OnChange onChange_;
  double w_, h_;
  eng::Rect* bg_;
  Button* bMinus_;
  Button* bPlus_;
  Text* digit_ = nullptr;
};

}  // namespace app
