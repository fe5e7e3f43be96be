#pragma once
// The purchase-sum dialog of a discount tariff: the member of staff types the
// sum from the receipt and sees the percent and the amount after the
// discount. "OK" and the back key report the typed sum (not the reduced
// one) once, after the fade-out; "<" closes without a report.
//
//   openLayer<DiscountLayer>(app, price, percent, [](double sum) { ... });
#include <functional>
#include <optional>
#include <string>

#include "engine/native/NativeField.h"
#include "view/ui/layer/ModalLayer.h"

namespace app {

class Button;
class Text;

class DiscountLayer : public ModalLayer {
 public:
  DiscountLayer(App& app, double price, double percent, std::function<void(double sum)> onSum);

  // The sum as it stands: 0 when empty or not a number, else the number typed.
  double sum() const { return sum_; }

  // Closes; with report, on-sum gets the sum after the fade-out.
  void remove(bool report);

  // A typed sum: digits with at most one "." or "," (blanks around allowed);
  // nothing for anything else (empty, signs, letters, two separators).
  static std::optional<double> sumFromText(const std::string& text);

  eng::Rect& bg() const { return *bg_; }
  eng::Group& cont() const { return *cont_; }
  Text& discountTxt() const { return *discountTxt_; }
  Text& resultTxt() const { return *resultTxt_; }
  eng::NativeField* summText() const { return field_.get(); }
  eng::Group& footer() const { return *footer_; }

 protected:
  void onBackKey() override { remove(true); }

 private:
  void edited(const std::string& text);

  double price_;  // taken, not shown
  double percent_;
  std::function<void(double)> onSum_;
  double sum_ = 0;
  eng::Rect* bg_;
  eng::Group* cont_;
  Text* discountTxt_;
  Text* resultTxt_;
  // The field lives in the native layer above everything, not in this group.
  eng::Weak<eng::NativeField> field_;
  eng::Group* footer_;
};

}  // namespace app
