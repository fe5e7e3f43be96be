#pragma once
// The one-list chooser: the whole goods list in the light mode, less the
// entries chosen already.
#include <functional>
#include <string>

#include "view/screens/booking/MenuChoice.h"
#include "view/screens/booking/Window.h"

namespace app {
class ScrollBox;
}

namespace app::booking {

class MenuBrowse : public Window {
 public:
  // done("addRec", choice); the chooser has gone by then.
  using Done = std::function<void(const std::string& event, const MenuChoice& choice)>;
  MenuBrowse(App& app, Done done, ChosenIds chosen);

 private:
  void pick(const Value& entry);
  void chosen(const MenuChoice& c);
  Done done_;
  ChosenIds chosen_;
  ScrollBox* scroll_ = nullptr;
};

}  // namespace app::booking
