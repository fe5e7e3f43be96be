#pragma once
// A picture on black for a moment: it fades in over 700 ms, fades out over
// 800 ms from 1500 ms on, and when that ends (2300 ms) the splash is gone and
// the callback is called, once.
#include <functional>
#include <string>

#include "engine/anim/Tweens.h"
#include "engine/display/Picture.h"
#include "view/ui/layer/ModalLayer.h"

namespace app {

class Splash : public ModalLayer {
 public:
  Splash(App& app, const std::string& path, std::function<void()> callback = nullptr);

  eng::Rect& bg() const { return *bg_; }
  eng::Picture& logo() const { return *logo_; }

 private:
  std::function<void()> callback_;
  eng::Rect* bg_;
  eng::Picture* logo_;
  eng::TweenHandle in_, out_;
};

}  // namespace app
