#pragma once
// The order details behind "Дополнительно": the order's name, the start date
// with the end date that follows from the days, the site address, the
// delivery price, a comment and the status. It edits the order's info in
// place and hands it back when "ОК" closes it.
#include <array>
#include <functional>
#include <memory>

#include "engine/core/Lifetime.h"
#include "engine/native/NativeField.h"
#include "model/rental/Records.h"
#include "view/screens/rental/RentalKit.h"

namespace app {
class TextBar;
}

namespace app::rental {

class LayerMoreFields : public RentalLayer {
 public:
  LayerMoreFields(App& app, Rental& rental, std::shared_ptr<RentalOrder> order,
                  std::function<void(RentalOrderInfo&)> onClose);

  // The start date picked: the dates are written again.
  void setStart(const DateTriple& d);
  void setStatus(long long status);
  // Writes the start and end bars from the info (end = start + days).
  void writeDates();

 protected:
  void beforeClose() override;

 private:
  std::shared_ptr<RentalOrder> order_;
  std::array<eng::Weak<eng::NativeField>, 4> boxes_;  // name, address, delivery, comment
  TextBar* start_ = nullptr;
  TextBar* end_ = nullptr;
  TextBar* status_ = nullptr;
};

}  // namespace app::rental
