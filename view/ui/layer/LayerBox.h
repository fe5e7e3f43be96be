#pragma once
// The box layers: one large rounded box in the middle of a shaded screen.
// `LayerBox` is a message box with "OK": the button, the shade and the back
// key close it; the box itself swallows taps. After the 500 ms fade it is
// destroyed and then the callback gets its parameter, once.
#include <string>

#include "main/Value.h"
#include "view/ui/Action.h"
#include "view/ui/layer/ModalLayer.h"

namespace app {

class Button;

// The rounded box of the box layers: radius 36, w x h, the gradient, centred
// on the screen, stored in the layer as `box`.
eng::Rect& makeRoundBox(App& app, ModalLayer& layer, double w, double h, const std::string& gradId);

class LayerBox : public ModalLayer {
 public:
  explicit LayerBox(App& app, double alpha = 0.5, const std::string& boxGradId = "black",
                    Action onClose = nullptr, Value param = nullptr);

  void remove();
  // The room for the creator's objects inside the box.
  double contentW() const;
  double contentH() const;

  eng::Rect& bg() const { return *bg_; }
  eng::Rect& box() const { return *box_; }
  Button& ok() const { return *ok_; }

 protected:
  void onBackKey() override { remove(); }

 private:
  Action onClose_;
  Value param_;
  eng::Rect* bg_;
  eng::Rect* box_;
  Button* ok_;
};

}  // namespace app
