#pragma once
// The base of the tours' layers (City, Tour, TourCheckout, Checkout): a
// full-screen modal group over its shade that only closes. closeBox removes
// it at once or after a 500 ms fade-out; just before the removal it saves
// (a console line only) and clears the stage's touch focus.
#include <string>

#include "view/ui/layer/ModalLayer.h"

namespace app {

class BlackBox;

class LeisureLayer : public ModalLayer {
 public:
  void closeBox();
  virtual void save() = 0;

 protected:
  // The shade (BlackBox) is made here, as the bottom child "shade".
  LeisureLayer(App& app, std::string kind, double bgAlpha, const std::string& gradId, bool closeAtOnce);
  // Runs when a close is asked for, before it starts.
  virtual void closeAsked() {}
  // Runs after save, just before the layer goes.
  virtual void removed() {}

  bool atOnce_;
};

}  // namespace app
