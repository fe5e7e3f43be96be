#pragma once
// A menu that slides in from the right edge and closes on a tap beside it.
// Its creator places it at x = screen width (or calls close(true)). Children,
// drawn in order: `bgBtn` (the tap-outside catcher), `shade`, `bg`, and
// `content` (the menu list, holding "rec1" and "rec2").
#include <functional>
#include <string>

#include "engine/anim/Tweens.h"
#include "engine/display/Group.h"
#include "engine/display/Picture.h"
#include "engine/display/Shapes.h"

namespace app {

class App;
class ScrollBox;

class SidePanel : public eng::Group {
 public:
  // onClosed: runs after every "close" slide (not after a "switch" that closes).
  explicit SidePanel(App& app, std::function<void()> onClosed = nullptr);

  double boxW = 0, boxH = 0;
  bool isOpen = false;
  double sider = 0, vSpace = 0;
  double panelW = 0, menuW = 0;

  // mode: "switch", "open" or "close"; instant: no slide.
  void setPanel(const std::string& mode = "switch", bool instant = false);
  void open(bool instant = false) { setPanel("open", instant); }
  void close(bool instant = false) { setPanel("close", instant); }
  void switch_() { setPanel("switch"); }
  // Closes the panel; the menu buttons run it first.
  void clickHandler() { setPanel("close"); }

  eng::Rect& bgBtn() const { return *bgBtn_; }
  eng::Rect& touchArea() const { return *bg_; }
  ScrollBox& content() const { return *content_; }

 private:
  void slide(double toX, double ms, std::function<void()> done);
  App& app_;
  std::function<void()> onClosed_;
  eng::Rect* bgBtn_;
  eng::Rect* bg_;
  ScrollBox* content_;
  eng::TweenHandle slide_;
};

}  // namespace app
