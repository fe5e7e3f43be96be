#pragma once
// A few objects in a centred column over a shaded screen, above the close
// bar. A tap on the shade or the close bar closes it; after the 500 ms fade
// it is destroyed and then the callback gets its parameter, once.
#include <string>

#include "main/Value.h"
#include "view/ui/Action.h"
#include "view/ui/layer/ColumnLayer.h"

namespace app {

class ButtonPic;

class LightBox : public ColumnLayer {
 public:
  explicit LightBox(App& app, double alpha = 0.95, const std::string& gradId = "black",
                    Action onClose = nullptr, Value param = nullptr);

  void remove();
  ButtonPic& closeBut() const { return *close_; }

 protected:
  LightBox(App& app, std::string kind, double alpha, const std::string& gradId, Action onClose, Value param);
  double bandHeight() const override;

 private:
  Action onClose_;
  Value param_;
  ButtonPic* close_;
};

}  // namespace app
