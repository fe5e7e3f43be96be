#pragma once
// Waits for the network: "Включите интернет" over the whole screen, tested
// once a second with the online test. When it answers, the layer goes at
// once and the callback is called. A tap copies the identifier given to the
// clipboard. There is no other way out.
#include <functional>
#include <string>

#include "engine/anim/Timers.h"
#include "view/ui/layer/ModalLayer.h"

namespace app {

class LayerCheckConnect : public ModalLayer {
 public:
  LayerCheckConnect(App& app, std::function<void()> onOnline = nullptr, std::string identifier = "");

  // Goes at once, then calls back.
  void remove();

  eng::Rect& bg() const { return *bg_; }
  eng::Group& cont() const { return *cont_; }

 private:
  void tick();
  std::function<void()> onOnline_;
  std::string identifier_;
  eng::Rect* bg_;
  eng::Group* cont_;
  eng::TimerHandle poll_;
};

}  // namespace app
