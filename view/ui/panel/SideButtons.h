#pragma once
// Previous and next pager buttons: "<" at the left in `bLeft`, ">" at the
// right edge in `bRight`, each hidden (faded out) where it can go no further.
#include <functional>
#include <string>

#include "engine/anim/Tweens.h"
#include "engine/display/Group.h"

namespace app {

class App;
class Button;

class SideButtons : public eng::Group {
 public:
  // cur: the current index from 1 of `count`; onChange hears each new index.
  SideButtons(App& app, double width, double height, int cur, int count, std::function<void(int)> onChange,
              const std::string& styleId = "buttonSidePanel");

  int cur = 1;
  int len = 0;

  // Fades "<" out at index 1 and ">" out at the count, each in otherwise (300 ms).
  void setButtons(int index);

  eng::Group& bLeft() const { return *left_; }
  eng::Group& bRight() const { return *right_; }
  Button& left_btn() const { return *leftBtn_; }
  Button& right_btn() const { return *rightBtn_; }

 private:
  void step(int delta);
  App& app_;
  std::function<void(int)> onChange_;
  eng::Group* left_;
  eng::Group* right_;
  Button* leftBtn_;
  Button* rightBtn_;
  eng::TweenHandle fadeL_, fadeR_;
};

}  // namespace app
