#pragma once
// The order layer behind "Смета": the price of a square metre and the rental
// days give the area's price for a day and for the whole rent; the parts
// panel shows the blocks, pieces and day rent of the elements; "СОХРАНИТЬ
// ЗАКАЗ" saves the order into the rental store. It works on the order it is
// given, never on a copy.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Lifetime.h"
#include "engine/native/NativeField.h"
#include "model/rental/Records.h"
#include "view/screens/rental/RentalKit.h"

namespace app {
class Button;
class Text;
class TextBar;
}  // namespace app

namespace app::rental {

// A bar with a left and a right text (the split header and the parts panel).
class SplitBar : public eng::Group {
 public:
  SplitBar(App& app, double width, double height, const std::string& left, const std::string& right,
           const std::string& leftFont, const std::string& rightFont, const std::string& colorId);
  void setText(const std::string& left, const std::string& right);
  Text& txt1() const { return *left_; }
  Text& txt2() const { return *right_; }

 private:
  double w_, h_;
  Text* left_;
  Text* right_;
};

class LayerOrder : public RentalLayer {
 public:
  using OrderCallback = std::function<void(std::shared_ptr<RentalOrder>)>;
  LayerOrder(App& app, Rental& rental, std::shared_ptr<RentalOrder> order, OrderCallback onClose,
             OrderCallback onSaved, bool edit = false);

  void count();
  void save();
  // "Дополнительно": the details layer on the order's info.
  void more();
  void showFields(bool on);
  void updateParts();
  SplitBar& split() const { return *split_; }
  SplitBar& parts() const { return *parts_; }

 protected:
  void beforeClose() override { showFields(false); }

 private:
  std::string text(int i) const;
  void showPrice(long long p, long long days);

  Rental& rental_;
  std::shared_ptr<RentalOrder> order_;
  OrderCallback onSaved_;
  bool edit_;
  std::array<eng::Weak<eng::NativeField>, 3> fields_;  // roubles, kopecks, days
  TextBar* header_ = nullptr;
  SplitBar* split_ = nullptr;
  SplitBar* parts_ = nullptr;
  Button* closeKb_ = nullptr;
  int editing_ = 0;
};

}  // namespace app::rental
