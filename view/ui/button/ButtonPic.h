#pragma once
// A picture button drawn from a theme PicButtonStyle: background `bg`, its
// pressed form `bgActive`, the picture at rest `img_1` and tinted for the
// press `img_2`. The action runs when the press fade-in ends (150 ms).
#include <string>

#include "engine/anim/Tweens.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "main/Theme.h"
#include "main/Value.h"
#include "view/ui/Action.h"
#include "view/ui/content/Pic.h"

namespace app {

class App;

class ButtonPic : public eng::Group {
 public:
  ButtonPic(App& app, const std::string& styleId, double width, double height, Action action = nullptr,
            Value param = nullptr);

  Action func;
  Value param;
  PicButtonStyle style;

  eng::Rect& bg() const { return *bg_; }
  eng::Rect& bgActive() const { return *bgActive_; }
  Pic& img_1() const { return *img1_; }
  Pic& img_2() const { return *img2_; }

  // Scales both pictures by the factor and centres them on bg again.
  void scale(double factor);
  // Replaces the action; the parameter given at construction stays.
  void setFunction(Action action);
  // Finishes a press: the action, then the release animation.
  void processTap();

 private:
  bool handleTap();
  App& app_;
  double w_, h_;
  double restX_ = 0, restY_ = 0;
  bool pressed_ = false;
  eng::Rect* bg_;
  eng::Rect* bgActive_;
  Pic* img1_;
  Pic* img2_;
  eng::TweenHandle fade_, press_;
};

}  // namespace app
