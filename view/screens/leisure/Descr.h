#pragma once
// The title panel the city and tour layers put right below their picture: a
// bar of the given width with the title centred in "cityHeader" on a theme
// gradient. It hides, shows and is placed by its y.
#include <memory>
#include <string>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"

namespace app {

class App;
class Text;

class Descr : public eng::Group {
 public:
  static constexpr double kPad = 30;  // above and below the title

  Descr(App& app, const std::string& title, double width, const std::string& gradId);

  void hide() { isVisible = false; }
  void show() { isVisible = true; }
  void setY(double y) { this->y = y; }

  eng::Rect& bg() const { return *bg_; }
  Text& text() const { return *text_; }

 private:
  eng::Rect* bg_;
  Text* text_;
};

// extra: left empty by the layers and unused. gradId empty: "descrBg".
std::unique_ptr<Descr> makeDescr(App& app, const std::string& title, double width,
                                 const std::string& extra = "", const std::string& gradId = "");

}  // namespace app
