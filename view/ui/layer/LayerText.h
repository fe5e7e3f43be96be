#pragma once
// A scrolling layer showing a marked-up text under a header band: `header`
// (holding `bg`, `line` and `text`) stands at the top and the list scrolls
// beneath it. It fades in over 700 ms and fades out on remove.
#include <string>

#include "engine/anim/Tweens.h"
#include "main/Value.h"
#include "view/ui/layer/Layer.h"

namespace app {

class LayerText : public Layer {
 public:
  // record: {header, text}; text in the mark-up of TextLines.
  LayerText(App& app, const Value& record, double alpha = 1, const std::string& gradId = "infoLayerBg");

  eng::Group& header() const { return *header_; }

 private:
  eng::Group* header_;
  eng::TweenHandle show_;
};

}  // namespace app
