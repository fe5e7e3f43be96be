#pragma once
// The element picker of the section editors: every element of LESA as a
// button, the pieces on a stepper (1 to 100), "Отменить" and "ОК". "ОК"
// hands back (mode, entry) after its fade; "Отменить" calls nothing. Always
// opaque, whatever alpha is passed.
#include <functional>
#include <string>
#include <vector>

#include "model/rental/Records.h"
#include "view/ui/layer/ModalLayer.h"

namespace app {
class Button;
class ScrollBox;
}  // namespace app

namespace app::rental {

class State;

class LayerRecEdit : public ModalLayer {
 public:
  using OnDone = std::function<void(const std::string& mode, const ItemEntry& entry)>;
  LayerRecEdit(App& app, State& rental, ItemEntry entry, std::string mode, double alpha,
               const std::string& colorId, OnDone onDone);

  void pick(long long id);
  void ok();
  void cancelEdit();
  long long picked() const { return picked_; }
  long long count() const { return count_; }
  void setCount(long long n);

 private:
  ItemEntry entry_;
  std::string mode_;
  OnDone onDone_;
  long long picked_ = 0;
  long long count_ = 1;
  std::vector<Button*> buttons_;
  Button* bOk_ = nullptr;
};

}  // namespace app::rental
