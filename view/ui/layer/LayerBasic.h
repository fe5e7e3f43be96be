#pragma once
// The base of the catalogue editors: a full-screen shade `bg`, the content
// blocker `subBg` and the content column `cont`. The editor built on it
// writes the edited values into `dataObj` and closes it with a status;
// the callback gets the status and the record once the layer has gone.
#include <functional>
#include <string>

#include "main/Value.h"
#include "view/ui/layer/ColumnLayer.h"

namespace app {

class LayerBasic : public ColumnLayer {
 public:
  using OnClose = std::function<void(const std::string& status, const Value& dataObj)>;

  explicit LayerBasic(App& app, double alpha = 0.95, const std::string& gradId = "black",
                      OnClose onClose = nullptr);

  Value dataObj = Value::object();

  // Closes: "cancel" hands over an empty record instead of dataObj.
  void remove(const std::string& status);

 protected:
  LayerBasic(App& app, std::string kind, double alpha, const std::string& gradId, OnClose onClose);
  // The height kept free at the bottom for an editor's bar; the column is
  // centred in the height above it.
  virtual double barHeight() const;
  double bandHeight() const override;

 private:
  OnClose onClose_;
};

}  // namespace app
