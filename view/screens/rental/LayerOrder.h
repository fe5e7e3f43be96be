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
class HeaderSplit;
class TextBar;
}  // namespace app

namespace app::rental {

class LayerOrder : public RentalLayer {
 public:
  using OrderCallback = std::function<void(std::shared_ptr<RentalOrder>)>;
  LayerOrder(App& app, State& rental, std::shared_ptr<RentalOrder> order, OrderCallback onClose,
             OrderCallback onSaved, bool edit = false);

  void count();
  void save();
  // The parts panel: the element lists of all sets, from set 1.
  void openParts();
  // "Дополнительно": the details layer on the order's info.
  void more();
  void showFields(bool on);
  void updateParts();
  HeaderSplit& split() const { return *split_; }
  HeaderSplit& parts() const { return *parts_; }

 protected:
  void beforeClose() override { showFields(false); }

 private:
  // The build steps, in the order of the display tree.
  void buildHeader();
  void buildPriceRows();
  void addLabel(const char* text, double y);
  void addField(int slot, const std::string& text, double x, double y, double w, const char* hint,
                const char* align, const char* name);
  void buildCountRow();
  void buildParts();
  void buildMore();
  void buildBar();

  std::string text(int i) const;
  void showPrice(long long p, long long days);

  State& rental_;
  std::shared_ptr<RentalOrder> order_;
  OrderCallback onSaved_;
  bool edit_;
  std::array<eng::Weak<eng::NativeField>, 3> fields_;  // roubles, kopecks, days
  TextBar* header_ = nullptr;
  HeaderSplit* split_ = nullptr;
  HeaderSplit* parts_ = nullptr;
  Button* closeKb_ = nullptr;
  int editing_ = 0;
};

}  // namespace app::rental
