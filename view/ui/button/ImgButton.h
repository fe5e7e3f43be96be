#pragma once
// A button of two pictures from a theme image-button style (BUTTONS): the
// picture at rest `img_0`, its pressed form `img_1` faded in over it on a
// tap, and an optional caption `label`. The action runs when the press fade
// has ended, once per press.
#include "engine/anim/Tweens.h"
#include "engine/display/Group.h"
#include "engine/display/Picture.h"
#include "main/Theme.h"
#include "main/Value.h"
#include "view/ui/Action.h"

namespace app {

class App;
class Text;

class ImgButton : public eng::Group {
 public:
  // factor: both pictures' width and height are multiplied by it.
  ImgButton(App& app, const ImageButtonStyle& style, Action action = nullptr, Value param = nullptr,
            double factor = 1.2);

  eng::Picture& img_0() const { return *img0_; }
  eng::Picture& img_1() const { return *img1_; }
  Text* label() const { return label_; }

 private:
  bool handleTap();
  void released();
  App& app_;
  Action func_;
  Value param_;
  bool pressed_ = false;
  eng::Picture* img0_;
  eng::Picture* img1_;
  Text* label_ = nullptr;
  eng::TweenHandle fade_;
};

}  // namespace app
