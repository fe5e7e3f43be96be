#pragma once
// The scaffolding calculator: the width and the height of a scaffold, typed
// or stepped, give a card with its area, floors, sections and elements; each
// count is a set of the order, and "Смета" hands the order to the order
// layer to price and save. Opened without an order by "count" (a new order)
// and with one by "orders" (its sets to edit).
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/native/NativeField.h"
#include "model/rental/Calculator.h"
#include "model/rental/Records.h"
#include "view/screens/rental/RentalKit.h"

namespace app {
class Button;
class SlideCont;
class Text;
class TextBar;
}  // namespace app

namespace app::rental {

class LayerOrderMath : public RentalLayer {
 public:
  using OnDone = std::function<void(std::shared_ptr<RentalOrder>)>;
  // order: null for a new order.
  LayerOrderMath(App& app, State& rental, std::shared_ptr<RentalOrder> order, OnDone onDone);

  const std::shared_ptr<RentalOrder>& order() const { return order_; }
  bool isNewOrder() const { return isNew_; }
  size_t current() const { return cur_; }  // from 1
  const Items& lastItems() const { return lastItems_; }
  // The card text of each slide, in order.
  std::vector<std::string> cards() const;
  SlideCont& slides() const { return *slides_; }

  void count();
  void plus();
  void deleteSet();
  void moveTo(size_t index);
  void step(Row row, Step step);
  void openElements();
  void estimate();
  void showFields(bool on);

 protected:
  void beforeClose() override { showFields(false); }

 private:
  struct RowSpec;
  // The build steps, in the order of the display tree.
  void buildRows();
  void buildRow(const RowSpec& r);
  // Each answers the x after what it placed.
  double addStepButton(const RowSpec& r, const char* label, Step s, const std::string& name, double x);
  double addSizeField(const RowSpec& r, int slot, const std::string& text, double x, double w,
                      const char* hint, const char* align);
  void buildCountRow();
  void buildSlides();
  void buildBars();
  // The rows, slides and count label the layer opens with: the last sizes
  // for a new order, the sets of one to edit.
  void showStart();

  SizeFields fields() const;
  void fill(const RentalSet& s);
  void storeDimensions();
  void openRow(Row row, bool focus);
  void setCountLabel(bool refresh);
  void setBar();
  void showSlides(bool on);
  void onSlide(const std::string& action, int position);

  State& rental_;
  std::shared_ptr<RentalOrder> order_;
  bool isNew_;
  size_t cur_ = 1;
  Items lastItems_;
  bool slidesShown_ = false;
  bool rowOpen_[2] = {false, false};                   // width, height
  std::array<eng::Weak<eng::NativeField>, 4> fields_;  // wm, wcm, hm, hcm
  std::vector<eng::Weak<eng::DisplayObject>> rowParts_[2];
  TextBar* bars_[2] = {nullptr, nullptr};
  Button* countBtn_ = nullptr;
  Button* refreshBtn_ = nullptr;
  Button* closeKb_ = nullptr;
  SlideCont* slides_ = nullptr;
  eng::Group* plus_ = nullptr;
  eng::Group* bars3_[3] = {nullptr, nullptr, nullptr};  // "<"; "<" "Смета"; "<" "Х" "Смета"
  int editing_ = 0;
};

}  // namespace app::rental
