#pragma once
#include <vector>

#include "engine/display/Group.h"

namespace eng {

// The root of the display tree: the scene layer, above it the overlay layer
// (modal layers, banner, veils, splash; survives scene changes), and above
// everything the native layer (fields, alerts, activity indicator).
class Stage : public Group {
 public:
  Stage(double contentWidth, double contentHeight);
  ~Stage() override;

  double contentWidth() const { return cw_; }
  double contentHeight() const { return ch_; }
  Color background{1, 1, 1, 1};

  Group& sceneLayer() { return *scene_; }
  Group& overlayLayer() { return *overlay_; }
  Group& nativeLayer() { return *native_; }

  // Touch focus: while set, every touch goes to this object alone. Clears
  // itself when the object dies.
  void setFocus(DisplayObject* o) { focus_ = o; }
  DisplayObject* focus() const { return focus_.get(); }

  // Objects under a content point that listen for touches (or taps), top-most
  // first, in the order a touch falls through them.
  std::vector<Weak<DisplayObject>> hitTest(double x, double y, bool forTap) const;

 private:
  double cw_, ch_;
  Group* scene_;
  Group* overlay_;
  Group* native_;
  Weak<DisplayObject> focus_;
};

// The content area for a device's pixel size: 800 wide when h/w > 1.5, else
// ceil(1200 / r); 1200 high when r < 1.5, else ceil(800 * r).
struct ContentArea {
  double width, height;
  static ContentArea forPixels(int pixelWidth, int pixelHeight);
};

}  // namespace eng
