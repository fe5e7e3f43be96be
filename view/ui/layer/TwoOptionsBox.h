#pragma once
// One question with two answers over the whole screen. The callback gets 1 or
// 2 for the answer tapped, 0 when the box was closed with the back key; it is
// called once, after the 500 ms fade-out, when the box has gone.
#include <functional>
#include <string>
#include <vector>

#include "view/ui/layer/ModalLayer.h"

namespace app {

class Button;
class Text;

class TwoOptionsBox : public ModalLayer {
 public:
  // texts: question, first answer, second answer (missing ones are empty).
  TwoOptionsBox(App& app, const std::vector<std::string>& texts, std::function<void(int choice)> callback);

  int choice = 0;  // 0 until a button is tapped

  // Fades out, then calls back with the choice.
  void remove();

  eng::Rect& bg() const { return *bg_; }
  Text& questionTxt() const { return *question_; }
  eng::Group& footer() const { return *footer_; }
  Button& bOk() const { return *ok_; }
  Button& bCancel() const { return *cancel_; }

 protected:
  void onBackKey() override { remove(); }

 private:
  void choose(int n);
  std::function<void(int)> callback_;
  eng::Rect* bg_;
  Text* question_;
  eng::Group* footer_;
  Button* ok_;
  Button* cancel_;
};

}  // namespace app
