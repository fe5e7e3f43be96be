#pragma once
// A Carousel framed by a header and a footer text per item, both from the
// labels file and faded in at each change. The layout "123" stands the
// header above the carousel and the footer at the component's height; "132"
// stands the footer above the carousel and the header above the footer.
#include <string>
#include <vector>

#include "engine/anim/Tweens.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "main/Theme.h"
#include "view/ui/Action.h"

namespace app {

class App;
class Carousel;
class Text;

class CarouselText : public eng::Group {
 public:
  // start: a position from 1; 0 counts as 1.
  CarouselText(App& app, double width, double height, const CarouselStyle& style, Action itemAction = nullptr,
               int start = 1);

  double boxW, boxH;
  CarouselStyle OBJ;
  std::vector<CarouselItem> items;
  double space;
  std::string layout;

  Carousel& caro() const { return *caro_; }
  eng::Group& headerCont() const { return *headerCont_; }
  eng::Group& footerCont() const { return *footerCont_; }
  Text* head_txt() const;
  Text* footer_txt() const;

 private:
  void showTexts(int position);
  void place();
  App& app_;
  eng::Rect* bg_;
  Carousel* caro_;
  eng::Group* headerCont_;
  eng::Group* footerCont_;
  eng::TweenHandle headFade_, footFade_;
};

}  // namespace app
