#pragma once
// A styled text button (a theme ButtonStyle of RECORDS): a rounded face `bg`,
// the press flash `bgOver` and the label `txt`. A tap on the face calls the
// pre-action (when given) and then the action, each with its parameter.
#include <optional>
#include <string>

#include "engine/anim/Tweens.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "main/Theme.h"
#include "main/Value.h"
#include "view/ui/Action.h"
#include "view/ui/text/Text.h"

namespace app {

class App;

// The press flash of a text button's face: `over` rises to alpha over 100 ms
// and, after 100 ms, falls back to 0.01 over 100 ms.
void pressFlash(App& app, eng::Rect& over, double alpha, eng::TweenHandle& in, eng::TweenHandle& out);

class Button : public eng::Group {
 public:
  // width: none (or <= 0) for the content width; height: none (or <= 0) for
  // the label's height plus vSpace above and below.
  Button(App& app, const Value& label, std::optional<double> width = std::nullopt,
         std::optional<double> height = std::nullopt, const std::string& styleId = "basicButton",
         Action action = nullptr, Value param = nullptr, Action preAction = nullptr, Value preParam = nullptr);

  bool disabled = false;
  Action func;
  Value param;
  Action preFunc;
  Value preParam;
  std::string styleId;
  ButtonStyle style;

  eng::Rect& bg() const { return *bg_; }
  eng::Rect& bgOver() const { return *bgOver_; }
  Text& txt() const { return *txt_; }
  double buttonWidth() const { return w_; }
  double buttonHeight() const { return h_; }

  void label(const Value& text);
  const std::string& getText() const { return txt_->getText(); }
  // Moves the label to the vertical centre plus the offset.
  void vSpace(double offset);
  // Ignores taps from now on; dims to alpha 0.5 unless keepLook.
  void disable(bool keepLook = false);
  void enable(bool keepLook = false);
  void setActive(const std::string& gradId = "activeButtonG");
  void setFunction(Action action, Value parameter = nullptr);
  void bgAlpha(double alpha = 1);

 protected:
  // columnShare: the part of the width kept free at the right end for a value (Button2).
  Button(App& app, const Value& label, std::optional<double> width, std::optional<double> height,
         const std::string& styleId, Action action, Value param, Action preAction, Value preParam,
         double columnShare);
  void placeLabel(double offset = 0);
  App& app_;
  double w_ = 0, h_ = 0;
  double column_ = 0;

 private:
  bool handleTap();
  eng::Rect* bg_;
  eng::Rect* bgOver_;
  Text* txt_;
  eng::TweenHandle flashIn_, flashOut_;
};

}  // namespace app
