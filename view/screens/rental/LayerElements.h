#pragma once
// The element list of one set, read-only: the calculator opens it when its
// card is tapped. "Назад" gives the set back.
#include <functional>
#include <memory>

#include "model/rental/Records.h"
#include "view/screens/rental/RentalKit.h"

namespace app {
class ScrollBox;
class TextBar;
}  // namespace app

namespace app::rental {

class LayerElements : public RentalLayer {
 public:
  LayerElements(App& app, State& rental, std::shared_ptr<RentalOrder> order, size_t setIndex,
                std::function<void(RentalSet&)> onClose);

  TextBar& header() const { return *header_; }
  ScrollBox& list() const { return *list_; }
  // "4 ( 2x2 ) стак, 16 элем."
  static std::string headerText(const RentalSet& s);

 private:
  TextBar* header_;
  ScrollBox* list_;
};

}  // namespace app::rental
