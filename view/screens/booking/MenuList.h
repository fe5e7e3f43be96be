#pragma once
// The menu editor of a booking: its lines with their counts and comments,
// in the light mode, every line listed; "+" opens the section chooser.
#include <functional>

#include "view/screens/booking/MenuChoice.h"
#include "view/screens/booking/Window.h"

namespace app {
class ScrollBox;
}

namespace app::booking {

class Recordset;

class MenuList : public Window {
 public:
  // done: the line records of the rows, in row order, when the editor closes.
  using Done = std::function<void(const Value& menu)>;
  MenuList(App& app, const Value& menu, Done done, ChosenIds chosen);

  void finish();
  Recordset* records() const { return set_.get(); }

 private:
  Value event(const struct RecordsetEvent& ev);
  void added(const MenuChoice& c);
  Done done_;
  ChosenIds chosen_;
  ScrollBox* scroll_ = nullptr;
  eng::Weak<Recordset> set_;
  eng::Weak<Window> chooser_;
};

}  // namespace app::booking
