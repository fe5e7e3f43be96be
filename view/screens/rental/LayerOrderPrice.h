#pragma once
// The days and the user's own total of an estimate: the day rent and the
// days give a total ("Рассчитать"); "OK" hands back the days and the total,
// "Отмена" the estimate's own.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "model/rental/Estimate.h"
#include "view/screens/rental/RentalKit.h"

namespace app {
class FormField;
}

namespace app::rental {

struct PriceResult {
  double days = 0, price = 0, count = 0, userPrice = 0;
};

class LayerOrderPrice : public RentalLayer {
 public:
  LayerOrderPrice(App& app, State& rental, std::shared_ptr<RentalEstimate> estimate, double alpha,
                  const std::string& colorId, std::function<void(const PriceResult&)> onDone);

  void calculate();
  void ok();
  void cancelPrice();

 private:
  std::string text(int i) const;
  std::shared_ptr<RentalEstimate> est_;
  PriceResult result_;
  std::function<void(const PriceResult&)> onDone_;
  std::array<FormField*, 3> fields_{};  // day rent, days, total
};

}  // namespace app::rental
