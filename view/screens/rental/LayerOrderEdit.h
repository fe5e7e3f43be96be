#pragma once
// The older order layers of the estimate: `LayerOrderEdit` shows its days,
// rent and element list and saves it into the rental store;
// `LayerOrderPrice` sets the days and a total of the user's; `LayerOrderInfo`
// holds the contact card, mails the estimate and dials the contact.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Lifetime.h"
#include "engine/native/NativeField.h"
#include "model/rental/Estimate.h"
#include "view/screens/rental/RentalKit.h"

namespace app {
class Button;
class FormField;
class ScrollBox;
class Text;
class TextBar;
}  // namespace app

namespace app::rental {

class LayerOrderEdit : public RentalLayer {
 public:
  LayerOrderEdit(App& app, Rental& rental, std::shared_ptr<RentalEstimate> estimate, double alpha,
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
  Rental& rental_;
  std::shared_ptr<RentalEstimate> est_;
  eng::Weak<ScrollBox> list_;
  TextBar* header_ = nullptr;
  TextBar* sub_ = nullptr;
  Button* save_ = nullptr;
  Button* info_ = nullptr;
};

struct PriceResult {
  double days = 0, price = 0, count = 0, userPrice = 0;
};

class LayerOrderPrice : public RentalLayer {
 public:
  LayerOrderPrice(App& app, Rental& rental, std::shared_ptr<RentalEstimate> estimate, double alpha,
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

class LayerOrderInfo : public RentalLayer {
 public:
  LayerOrderInfo(App& app, Rental& rental, std::shared_ptr<RentalEstimate> estimate, double alpha,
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
  double waitingY(int i) const { return _H + 20 + i * 120; }
  Rental& rental_;
  std::shared_ptr<RentalEstimate> est_;
  std::array<FormField*, 4> fields_{};  // name, address, email, phone
  eng::Group* card_ = nullptr;
  eng::Rect* veil_ = nullptr;
  int editing_ = -1;
};

}  // namespace app::rental
