#pragma once
// The element editor of "prices": the element's name and day price. "OK"
// takes both and calls back with the element; a price that is no number
// keeps the earlier price (the name is still taken) and says so.
#include <functional>
#include <string>

#include "engine/core/Lifetime.h"
#include "engine/native/NativeField.h"
#include "model/rental/Records.h"
#include "view/ui/layer/ModalLayer.h"

namespace app::rental {

class State;

class LayerTextEdit : public ModalLayer {
 public:
  LayerTextEdit(App& app, State& rental, RentalElement& element, double alpha, const std::string& colorId,
                std::function<void(RentalElement&)> onDone);

  void ok();

 private:
  RentalElement& element_;  // an entry of LESA, which lives for the run
  std::function<void(RentalElement&)> onDone_;
  eng::Weak<eng::NativeField> name_, price_;
};

}  // namespace app::rental
