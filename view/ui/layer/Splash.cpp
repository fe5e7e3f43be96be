/*
 * Runs two alpha tweens on one picture and closes the layer when the second ends. Taps are
 * swallowed and no back-key listener is registered, so the user cannot cut it short.
 */
#include "view/ui/layer/Splash.h"

#include "engine/host/Runtime.h"
#include "run/App.h"
#include "main/DisplayHelpers.h"

namespace app {

Splash::Splash(App& app, const std::string& path, std::function<void()> callback)
    : ModalLayer(app, "Splash"), callback_(std::move(callback)) {
  bg_ = &insert(std::make_unique<eng::Rect>(boxW, boxH), "bg");
  bg_->fill = eng::Paint::solid({0, 0, 0, 1});
  // Nothing below reacts while the splash covers it.
  bg_->isHitTestable = true;
  makeFoo(*bg_);
  auto pic = eng::Picture::fromFile(app.rt.fs.path(path, eng::Dir::Resource));
  // A picture that fails to load is logged and replaced by an empty one, so the tweens still have
  // a target and the callback still comes.
  if (!pic) {
    app.console("@ Splash: cannot load " + path);
    pic = std::make_unique<eng::Picture>(nullptr);
  }
  logo_ = &insert(std::move(pic), "logo");
  logo_->anchorX = logo_->anchorY = 0.5;
  logo_->x = boxW / 2;
  logo_->y = boxH / 2;
  logo_->alpha = 0;

  eng::TweenSpec in;
  in.set(eng::Prop::Alpha, 1);
  in.time = 700;
  in_ = app.rt.tweens.to(*logo_, std::move(in));
  eng::TweenSpec out;
  out.set(eng::Prop::Alpha, 0);
  out.time = 800;
  // The fade-in ends at 700, so the logo stands at full alpha for 800 ms before this starts.
  out.delay = 1500;
  out.onComplete = eng::live(this, [](Splash& s) {
    s.close(0, [cb = s.callback_] {
      if (cb) cb();
    });
  });

  out_ = app.rt.tweens.to(*logo_, std::move(out));
}

}  // namespace app
