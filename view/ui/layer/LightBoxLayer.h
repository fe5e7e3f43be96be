#pragma once
// A light box whose shade covers only the top `height` units: its column is
// centred in that height while the close bar stays at the bottom of the
// screen. A tap on the shade or the close bar closes it; after the 500 ms
// fade it is destroyed and then the callback gets its parameter, once.
#include <optional>
#include <string>

#include "main/Value.h"
#include "view/ui/Action.h"
#include "view/ui/layer/ColumnLayer.h"

namespace app {

class ButtonPic;

class LightBoxLayer : public ColumnLayer {
 public:
  // height: none for the screen height.
  explicit LightBoxLayer(App& app, std::optional<double> height = std::nullopt, double alpha = 0.5,
                         const std::string& gradId = "black", Action onClose = nullptr,
                         Value param = nullptr);

  void remove();
  ButtonPic& closeBut() const { return *close_; }

 private:
  Action onClose_;
  Value param_;
  ButtonPic* close_;
};

}  // namespace app
