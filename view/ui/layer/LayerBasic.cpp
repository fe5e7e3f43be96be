#include "view/ui/layer/LayerBasic.h"

#include "main/Layout.h"

namespace app {

LayerBasic::LayerBasic(App& app, double alpha, const std::string& gradId, OnClose onClose)
    : LayerBasic(app, "LayerBasic", alpha, gradId, std::move(onClose)) {}

LayerBasic::LayerBasic(App& app, std::string k, double alpha, const std::string& gradId, OnClose onClose)
    : ColumnLayer(app, std::move(k), gradId, alpha), onClose_(std::move(onClose)) {
  fadeIn();
}

double LayerBasic::barHeight() const { return buttomBottomH; }

double LayerBasic::bandHeight() const { return bg().height() - barHeight(); }

void LayerBasic::remove(const std::string& status) {
  if (isClosing()) return;
  if (status == "cancel") dataObj = Value::object();
  // Runs from the end of the fade, when the layer is out of the tree but its
  // memory lasts to the end of the step; the record is the final one.
  close(500, [this, status] {
    auto cb = onClose_;
    Value data = std::move(dataObj);
    if (cb) cb(status, data);
  });
}

}  // namespace app
