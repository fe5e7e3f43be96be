#pragma once
// A bar with a left and a right text on one line: `bg` in a colour and the
// line `txtG` holding `txt1` (left-aligned) and `txt2` (right-aligned), each
// centred vertically a little below the bar's middle.
#include <string>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "main/Value.h"

namespace app {

class App;
class Text;

class HeaderSplit : public eng::Group {
 public:
  HeaderSplit(App& app, double width, double height, const Value& left, const Value& right,
              const std::string& leftFont, const std::string& rightFont, const std::string& colorId);

  // Replaces both texts.
  void setText(const Value& left, const Value& right);
  void setAlpha1(double alpha = 1);
  void setAlpha2(double alpha = 1);
  void setBgColor(const std::string& colorId = "greenHeaderBgColor");

  eng::Rect& bg() const { return *bg_; }
  eng::Group* txtG() const;
  Text* txt1() const;
  Text* txt2() const;

 private:
  App& app_;
  double w_, h_;
  std::string leftFont_, rightFont_;
  eng::Rect* bg_;
};

}  // namespace app
