#pragma once
// A plain white blocking layer with a content column centred in the full
// height. It fades in over 500 ms; the back key closes it (500 ms fade).
// There is no callback.
#include "view/ui/layer/ColumnLayer.h"

namespace app {

class LayerBlockScreen : public ColumnLayer {
 public:
  explicit LayerBlockScreen(App& app);

  void remove();

 protected:
  void onBackKey() override { remove(); }
};

}  // namespace app
