#pragma once
// The goods list editor: "items.json" as a record set in the full mode;
// every change writes the file whole and becomes ITEMS_OBJ. A file the reader
// could not take whole (see goodsFromValue) is kept aside before the first
// write, and nothing is written while it cannot be.
#include "view/screens/booking/Window.h"

namespace app {
class ScrollBox;
}

namespace app::booking {

class Recordset;

class GoodsList : public Window {
 public:
  explicit GoodsList(App& app);
  Recordset* records() const { return set_.get(); }

 private:
  Value event(const struct RecordsetEvent& ev);
  ScrollBox* scroll_ = nullptr;
  eng::Weak<Recordset> set_;
  bool keepAside_ = false;  // the file holds more than the list: move it away before writing
};

}  // namespace app::booking
