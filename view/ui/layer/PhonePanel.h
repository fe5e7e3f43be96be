#pragma once
// The telephone panel: a light box with the caption "Наши телефоны:" and one
// call button per number, in list order. A button dials "tel:<number>" and
// the panel stays; the shade and the close bar close it, and then the
// callback, when given, is called once.
#include <functional>
#include <string>
#include <vector>

#include "view/ui/layer/LightBox.h"

namespace app {

class PhonePanel : public LightBox {
 public:
  // numbers: the deployment's callNumbers as a rule.
  PhonePanel(App& app, const std::vector<std::string>& numbers, std::function<void()> onClose = nullptr);
};

}  // namespace app
