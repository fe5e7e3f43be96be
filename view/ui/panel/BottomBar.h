#pragma once
// A row of buttons across the foot of the screen, buttomBottomH high: each
// button added stands right of the one before, from the left edge.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/display/Group.h"
#include "main/Layout.h"
#include "view/ui/Action.h"

namespace app {

class App;
class Button;

class BottomBar : public eng::Group {
 public:
  // A labelled button, `share` of the screen width wide.
  struct Item {
    std::string label;
    double share;
    std::string styleId;
    Action action;
    std::string name;  // empty: "btn" with a number
  };

  explicit BottomBar(App& app);

  // A text button of the width; name empty: "btn" with a number.
  Button& add(double width, const std::string& name, const std::string& label, const std::string& styleId,
              Action action);
  // Any button: `make(width, height)` builds it at the bar's height.
  template <class Make>
  auto& add(double width, const std::string& name, Make&& make) {
    auto& b = insert(std::forward<Make>(make)(width, buttomBottomH), name);
    b.x = next_;
    next_ += width;
    return b;
  }

 private:
  App& app_;
  double next_ = 0;
};

// Puts a bar with the items under the name into the parent and answers it.
BottomBar& bottomBar(App& app, eng::Group& parent, const std::vector<BottomBar::Item>& items,
                     const std::string& name = "bottomBar");

}  // namespace app
