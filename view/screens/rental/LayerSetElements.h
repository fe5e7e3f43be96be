#pragma once
// The element lists of all sets of an order, one set in view at a time: the
// side buttons on the header step through the sets, a tap on a row changes
// that element's count in the count dialog. "ОК" gives the order back.
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Tweens.h"
#include "model/rental/Records.h"
#include "view/screens/rental/RentalKit.h"

namespace app {
class Button2;
class ScrollBox;
class SideButtons;
class TextBar;
}  // namespace app

namespace app::rental {

class LayerSetElements : public RentalLayer {
 public:
  using OnClose = std::function<void(std::shared_ptr<RentalOrder>)>;
  // first: the set shown first, from 1.
  LayerSetElements(App& app, State& rental, std::shared_ptr<RentalOrder> order, size_t first,
                   OnClose onClose);

  size_t current() const { return cur_; }  // from 1
  // Brings set i (from 1) into view.
  void show(size_t index);
  // The count dialog on entry `pos` (from 0) of set `set` (from 1).
  void editCount(size_t set, size_t pos);

  TextBar& header() const { return *header_; }
  SideButtons* sides() const { return sides_; }
  ScrollBox* list(size_t set) const;
  // "2 х 2 (16эл)"
  static std::string headerText(const RentalSet& s);

 private:
  void writeHeader();
  State& rental_;
  std::shared_ptr<RentalOrder> order_;
  size_t cur_ = 1;
  TextBar* header_ = nullptr;
  SideButtons* sides_ = nullptr;
  eng::Group* strip_ = nullptr;
  std::vector<ScrollBox*> lists_;
  eng::TweenHandle slide_;
};

}  // namespace app::rental
