#pragma once
// The older order of an estimate: its days, rent and element list with
// counts changed in the count dialog; a tap on the header sets the days and
// a total (`LayerOrderPrice`), "ИНФО" opens the contact card
// (`LayerOrderInfo`), and the save puts it into the rental store.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Lifetime.h"
#include "model/rental/Estimate.h"
#include "view/screens/rental/RentalKit.h"

namespace app {
class Button;
class ScrollBox;
class TextBar;
}  // namespace app

namespace app::rental {

class LayerOrderEdit : public RentalLayer {
 public:
  LayerOrderEdit(App& app, State& rental, std::shared_ptr<RentalEstimate> estimate, double alpha,
                 const std::string& colorId, std::function<void(RentalEstimate&)> onClose);

  // Counts the pieces and writes both headers.
  void recountAll();
  void writeHeader();
  void save();
  // Shows "ИНФО" in place of the save button.
  void showInfo();
  void openPrice();
  void openInfo();
  // The count dialog on entry `pos` (from 0).
  void editCount(size_t pos);

 private:
  State& rental_;
  std::shared_ptr<RentalEstimate> est_;
  eng::Weak<ScrollBox> list_;
  TextBar* header_ = nullptr;
  TextBar* sub_ = nullptr;
  Button* save_ = nullptr;
  Button* info_ = nullptr;
};

}  // namespace app::rental
