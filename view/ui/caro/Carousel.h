#pragma once
// Horizontal pagers of pictures after a theme carousel style (CAROUSELS):
// one picture button per item shown at a time in the middle, changed by the
// arrows or a swipe ("right" the next), with turning decorations behind; a
// tap on the shown item runs the caller's action with its position.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controller/gesture/Swipe.h"
#include "engine/anim/Easing.h"
#include "engine/anim/Tweens.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "main/Theme.h"
#include "view/ui/Action.h"
#include "view/ui/effect/PageSlide.h"

namespace app {

class App;
class ImgButton;

class Carousel : public eng::Group {
 public:
  // After each change: "next" or "back" and the new position.
  using OnChange = std::function<void(const std::string& direction, int position)>;

  // start: from 1; outside 1..N it is the nearest end.
  Carousel(App& app, double width, double height, const CarouselStyle& style, Action itemAction = nullptr,
           int start = 1);
  ~Carousel() override;

  double boxW, boxH;
  CarouselStyle OBJ;
  std::vector<CarouselItem> items;
  int cur = 1;  // 0 only without items
  double tweenTime;
  eng::EasingFn tweenEasing = eng::easing::inOutExpo;
  bool isCallback = false;
  OnChange callback;

  void setCallback(OnChange cb);
  // "next" or "back", as the arrows and swipes do; at the ends nothing.
  void change(const std::string& direction);

  int count() const { return static_cast<int>(buttons_.size()); }
  ImgButton& item(int position) const { return *buttons_.at(position - 1); }
  ImgButton* arrowL() const { return arrowL_; }
  ImgButton* arrowR() const { return arrowR_; }
  eng::Rect& bg() const { return *bg_; }
  eng::Rect& touchArea() const { return *bg_; }
  eng::Group& cont() const { return *cont_; }

 private:
  void setArrows();
  double centreX(const ImgButton& b) const;
  App& app_;
  eng::Rect* bg_;
  ImgButton* arrowL_ = nullptr;
  ImgButton* arrowR_ = nullptr;
  eng::Group* cont_;
  std::vector<ImgButton*> buttons_;
  std::vector<eng::TweenHandle> turns_;  // the decorations' endless turns
  std::unique_ptr<Swipe> swipe_;
  PageSlide slide_;
};

}  // namespace app
