#pragma once
// The order details behind "Дополнительно": the order's name, the start date
// with the end date that follows from the days, the site address, the
// delivery price, a comment and the status. It edits the order's info in
// place and hands it back when "ОК" closes it.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/native/NativeField.h"
#include "model/rental/Records.h"
#include "view/screens/rental/RentalKit.h"

namespace app {
class CalendarCol;
class InputFieldController;
class StepperObjects;
class TextBar;
}  // namespace app

namespace app::rental {

class LayerMoreFields : public RentalLayer {
 public:
  LayerMoreFields(App& app, State& rental, std::shared_ptr<RentalOrder> order,
                  std::function<void(RentalOrderInfo&)> onClose);
  ~LayerMoreFields() override;

  // The start date picked: the dates are written again.
  void setStart(const DateTriple& d);
  void setStatus(long long status);
  // Writes the start and end bars from the info (end = start + days).
  void writeDates();
  // The month calendar over the column, at the start date's month.
  void openCalendar();
  CalendarCol* calendar() const { return calendar_.get(); }
  InputFieldController& lifter() const { return *lifter_; }

 protected:
  void beforeClose() override;

 private:
  std::shared_ptr<RentalOrder> order_;
  void showColumn(bool on);
  std::array<eng::Weak<eng::NativeField>, 4> boxes_;   // name, address, delivery, comment
  std::vector<eng::Weak<eng::DisplayObject>> column_;  // the boxes, the bars and the stepper
  TextBar* start_ = nullptr;
  TextBar* end_ = nullptr;
  StepperObjects* status_ = nullptr;
  eng::Weak<CalendarCol> calendar_;
  std::unique_ptr<InputFieldController> lifter_;
};

}  // namespace app::rental
