#pragma once
// The estimate's contact card: name, address, e-mail and telephone, each
// edited in a field lifted over the card; "email" mails the estimate as an
// HTML table, "позвонить" dials the telephone.
#include <array>
#include <functional>
#include <memory>

#include "model/rental/Estimate.h"
#include "view/screens/rental/RentalKit.h"

namespace app {
class FormField;
}

namespace app::rental {

class LayerOrderInfo : public RentalLayer {
 public:
  LayerOrderInfo(App& app, State& rental, std::shared_ptr<RentalEstimate> estimate, double alpha,
                 const std::string& colorId, std::function<void(EstimateContact&)> onClose);

  void mail();
  void call();
  void edit(int row);
  void finishEdit();

 protected:
  void beforeClose() override;

 private:
  void takeFields();
  void buildCard();
  // Where field i waits below the screen while not edited.
  double waitingY(int i) const { return boxH + 20 + i * 120; }
  State& rental_;
  std::shared_ptr<RentalEstimate> est_;
  std::array<FormField*, 4> fields_{};  // name, address, email, phone
  eng::Group* card_ = nullptr;
  eng::Rect* veil_ = nullptr;
  int editing_ = -1;
};

}  // namespace app::rental
