#pragma once
// LayerBasic with the bottom bar `naviBar` of three picture buttons: `back`
// closes with "ok", `block` with "active", `cross` with "del".
#include "view/ui/layer/LayerBasic.h"

namespace app {

class LayerEdit : public LayerBasic {
 public:
  explicit LayerEdit(App& app, double alpha = 0.95, const std::string& gradId = "black", OnClose onClose = nullptr);

  eng::Group& naviBar() const { return *naviBar_; }

 protected:
  double barHeight() const override;

 private:
  eng::Group* naviBar_;
};

}  // namespace app
