#pragma once
// A sheet that slides up from the bottom edge to share an item (its name and
// description) to the social network; its publish button follows the
// network's reachability as the run's watcher reports it. Its creator places
// it just below the visible screen. Children: `blackBox` (the shade, one
// screen height above the origin) and `cont` (holding `bg`, `logo`,
// `okCancel` and `scrollBox`).
#include <string>

#include "engine/anim/Tweens.h"
#include "engine/display/Group.h"
#include "main/Value.h"

namespace app {

class App;
class BackSubmit;
class BlackBox;
class ScrollBox;

class BottomPanel : public eng::Group {
 public:
  // item: {name, desc}; the second argument has no effect.
  BottomPanel(App& app, const Value& item, const Value& unused = nullptr);

  double boxW = 0, boxH = 0;
  bool isOpen = false;

  // mode: "switch", "open" or "close".
  void setPanel(const std::string& mode = "switch");
  void open() { setPanel("open"); }
  void close() { setPanel("close"); }

  BlackBox& blackBox() const { return *shade_; }
  eng::Group& cont() const { return *cont_; }
  BackSubmit& okCancel() const { return *bar_; }
  ScrollBox& scrollBox() const { return *list_; }

 private:
  void publish();
  void move(double contY, double contMs, double shadeAlpha);
  App& app_;
  Value item_;
  BlackBox* shade_;
  eng::Group* cont_;
  BackSubmit* bar_;
  ScrollBox* list_;
  eng::TweenHandle slide_, fade_;
};

}  // namespace app
