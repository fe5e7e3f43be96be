#pragma once
// Two large options over a white screen and the back bar "<". The callback
// gets 1 or 2 for the option tapped, 0 for the back bar, once, after the
// 400 ms fade when the dialog has gone. No back key.
#include <functional>
#include <string>
#include <vector>

#include "view/ui/layer/ModalLayer.h"

namespace app {

class Button;

class LayerChoose : public ModalLayer {
 public:
  // labels: the first and second option (missing ones are empty).
  LayerChoose(App& app, const std::vector<std::string>& labels, std::function<void(int choice)> callback);

  int choice = 0;

  // Fades out over 400 ms (at once when instant), then calls back with the choice.
  void remove(bool instant = false);

  eng::Rect& bg() const { return *bg_; }
  eng::Group& centralGroup() const { return *central_; }
  eng::Group& bottomNavi() const { return *navi_; }
  Button& btn1() const { return *btn1_; }
  Button& btn2() const { return *btn2_; }
  Button& backBtn() const { return *back_; }

 private:
  void pick(int n);
  std::function<void(int)> callback_;
  eng::Rect* bg_;
  eng::Group* central_;
  eng::Group* navi_;
  Button* btn1_;
  Button* btn2_;
  Button* back_;
};

}  // namespace app
