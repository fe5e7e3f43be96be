#pragma once
// The busy layer: the screen dimmed, the loader turning for ever, every
// touch swallowed. It has no fade and no close of its own; the run's keeper
// (`setBusy`) shows and removes it. In the overlay and the trace it is "Busy"
// (the shell's interface of that name is the keeper's).
#include <string>

#include "engine/anim/Tweens.h"
#include "engine/display/Picture.h"
#include "view/ui/layer/ModalLayer.h"

namespace app {

class BusyLayer : public ModalLayer {
 public:
  explicit BusyLayer(App& app, double alpha = 0.9, const std::string& gradId = "black");

  // Goes at once, without a callback.
  void remove();

  eng::Rect& bg() const { return *bg_; }
  eng::Picture& img() const { return *img_; }

 private:
  eng::Rect* bg_;
  eng::Picture* img_;
  eng::TweenHandle turn_;
};

// The run's busy layer keeper: at most one layer in hand, held weakly, so a
// layer that went some other way is simply forgotten.
class BusyKeeper : public Busy {
 public:
  explicit BusyKeeper(App& app) : app_(app) {}
  // "@ setBusy: true|false"; true replaces a kept layer by a new one, false
  // removes the kept one (nothing when none).
  void setBusy(bool on) override;
  BusyLayer* kept() const { return kept_.get(); }

 private:
  App& app_;
  eng::Weak<BusyLayer> kept_;
};

// Makes the run's keeper (owned by the run) and sets app.busy; once per run.
BusyKeeper& makeBusy(App& app);

}  // namespace app
