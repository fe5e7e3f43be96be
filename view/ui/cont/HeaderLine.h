#pragma once
// A header bar of a marked-up text: the rounded `box` in a gradient at half
// alpha, as high as the text plus 32, and the text `txt` inside it.
#include <string>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "main/Value.h"

namespace app {

class App;
class Text;

class HeaderLine : public eng::Group {
 public:
  HeaderLine(App& app, const Value& text, double width, const std::string& fontId = "textHeader",
             const std::string& gradId = "textHeaderBg");

  eng::Rect& box() const { return *box_; }
  Text& txt() const { return *txt_; }

 private:
  eng::Rect* box_;
  Text* txt_;
};

}  // namespace app
