#pragma once
// A rounded box over a shaded screen that closes on any tap, on the box or
// beside it. After the 500 ms fade it is destroyed and then the callback,
// when there is one, gets its parameter, once.
#include <string>

#include "main/Value.h"
#include "view/ui/Action.h"
#include "view/ui/layer/ModalLayer.h"

namespace app {

class LayerBoxTap : public ModalLayer {
 public:
  explicit LayerBoxTap(App& app, double alpha = 0.5, const std::string& boxGradId = "black",
                       Action onClose = nullptr, Value param = nullptr);

  void remove();

  eng::Rect& bg() const { return *bg_; }
  eng::Rect& box() const { return *box_; }

 private:
  Action onClose_;
  Value param_;
  eng::Rect* bg_;
  eng::Rect* box_;
};

}  // namespace app
