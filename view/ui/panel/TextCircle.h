#pragma once
// A round text marker: the circle `bg` of the radius with its bounding box's
// top-left at the origin (2r by 2r), and the text `txt` within it.
#include <string>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "main/Value.h"

namespace app {

class App;
class Text;

class TextCircle : public eng::Group {
 public:
  // align: centred unless "right" (or another alignment) is given; false counts as centred.
  TextCircle(App& app, double radius, const Value& text = "", const std::string& fontId = "lobbyText",
             const std::string& colorId = "roundMarkerBgColor", const Value& align = true);

  void setBgColor(const std::string& colorId);
  void setText(const Value& text);

  eng::Circle& bg() const { return *bg_; }
  Text& txt() const { return *txt_; }

 private:
  void placeText();
  App& app_;
  double r_;
  eng::Circle* bg_;
  Text* txt_;
};

}  // namespace app
