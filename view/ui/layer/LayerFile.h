#pragma once
// A scrolling layer showing an article of the language folder (Article):
// its header as the first entry "header", then the marked-up body. Callers
// may add objects of their own and then call ok(); with the lay-out-now flag
// the layer calls it at once. It has no fade-in of its own.
#include <memory>
#include <string>

#include "view/ui/cont/ScrollBox.h"
#include "view/ui/layer/Layer.h"

namespace app {

class LayerFile : public Layer {
 public:
  LayerFile(App& app, const std::string& textId, double alpha = 1, const std::string& gradId = "infoLayerBg",
            const std::string& closeId = "crossLightboxGreen", bool layOutNow = false);

  // Appends an object to the list: centred, 30 below the previous entry.
  template <class T>
  T* add(std::unique_ptr<T> obj, const std::string& name) {
    return scrollBox.add(std::move(obj), name, true, CONTENT_V_SPACE);
  }
  // Closes the list with its bottom margin.
  void ok() { finalize(); }
};

}  // namespace app
