#pragma once
// The text-size panel: `TextSizeControls` is its bar of two buttons,
// "smaller" (`small_btn`) and "bigger" (`big_btn`), over a touch-swallowing
// `bg`; `TextPanel` shows the bar at the bottom of a shade (`box`) and closes
// on a tap anywhere outside the bar (`bBack`), with no callback.
#include <memory>

#include "engine/anim/Tweens.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "view/ui/text/TextSizer.h"

namespace app {

class App;
class BlackBox;
class Button;

class TextSizeControls : public eng::Group {
 public:
  // target: a ScrollBox or a Text to lay out again, or none (the buttons then do nothing).
  TextSizeControls(App& app, double width, eng::DisplayObject* target);

  eng::Rect& bg() const { return *bg_; }
  Button& small_btn() const { return *small_; }
  Button& big_btn() const { return *big_; }

 private:
  eng::Rect* bg_;
  Button* small_;
  Button* big_;
  std::unique_ptr<TextSizer> sizer_;
};

class TextPanel : public eng::Group {
 public:
  TextPanel(App& app, eng::DisplayObject* target);

  // Slides the bar down and fades out (200 ms), then destroys the panel.
  void close();

  BlackBox& box() const { return *box_; }
  Button& bBack() const { return *back_; }
  TextSizeControls& textSize() const { return *controls_; }

 private:
  App& app_;
  bool closing_ = false;
  BlackBox* box_;
  Button* back_;
  TextSizeControls* controls_;
  eng::TweenHandle fade_, slide_;
};

}  // namespace app
