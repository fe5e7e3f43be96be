#pragma once
// The goods entry editor: the name, the active switch and, for an entry, its
// two options (on, amount, unit, price). It edits the record in place; on
// "<" the record gets the typed values and goes to the callback.
#include <array>
#include <functional>
#include <memory>

#include "engine/core/Lifetime.h"
#include "engine/native/NativeField.h"
#include "view/screens/booking/Window.h"

namespace app {
class SwitchDot;
class StepperObjects;
}  // namespace app

namespace app::booking {

class EditRecWin : public Window {
 public:
  using Done = std::function<void(const std::shared_ptr<Value>& rec)>;
  EditRecWin(App& app, std::shared_ptr<Value> rec, Done done);

  // "<": takes the fields into the record, removes the window and reports.
  void remove();
  // Option row i (0 or 1) on or off, as its switch and its dimmed plate do.
  void setOption(size_t i, bool on);
  bool optionOn(size_t i) const { return rows_[i].on; }

 private:
  struct OptionRow {
    bool on = false;
    eng::Weak<eng::Rect> plate;
    eng::Weak<SwitchDot> sw;
    eng::Weak<eng::NativeField> val, price;
    eng::Weak<StepperObjects> unit;
  };
  void optionRow(size_t i, const Value& option, double y);
  std::shared_ptr<Value> rec_;
  Done done_;
  bool header_;
  eng::Weak<eng::NativeField> name_;
  std::array<OptionRow, 2> rows_;
};

}  // namespace app::booking
