#pragma once
// The section chooser: the headers of the goods list, then a section's
// entries not chosen yet, then the option and count windows.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/booking/Goods.h"
#include "view/screens/booking/MenuChoice.h"
#include "view/screens/booking/Window.h"

namespace app {
class ScrollBox;
}

namespace app::booking {

class MenuBrowseFolders : public Window {
 public:
  // done("add", choice) once an entry is chosen; the caller removes the chooser.
  using Done = std::function<void(const std::string& event, const MenuChoice& choice)>;
  MenuBrowseFolders(App& app, const Value& goods, Done done, ChosenIds chosen);

  void showHeaders();
  void showSection(size_t index);
  void back();

 private:
  void row(const Value& rec, bool header, std::function<void()> onTap);
  std::vector<Section> sections_;
  Done done_;
  ChosenIds chosen_;
  ScrollBox* scroll_ = nullptr;
  bool inSection_ = false;
};

}  // namespace app::booking
