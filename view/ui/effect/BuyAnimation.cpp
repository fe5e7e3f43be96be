/*
 * Runs two tweens in a row on one object: the constructor starts the swelling, its end calls
 * fall(), and the end of that calls finish(), which removes the group. The object is the picture,
 * or the background when the picture cannot be loaded, so the group goes away on time in both
 * cases.
 */
#include "view/ui/effect/BuyAnimation.h"

#include "engine/anim/Easing.h"
#include "engine/host/Runtime.h"
#include "run/App.h"
#include "main/DisplayHelpers.h"
#include "view/ui/UiKit.h"

namespace app {

BuyAnimation::BuyAnimation(App& app) : app_(app) {
  app.rt.stage.setFocus(nullptr);
  const Layout l = uikit::layoutOf(app);
  boxW = l.getScreenW();
  boxH = l.getScreenH();
  auto bg = std::make_unique<eng::Rect>(boxW, boxH);
  bg->alpha = 0.01;
  bg_ = &insert(std::move(bg), "bg");
  auto pic = eng::Picture::fromFile(app.rt.fs.path(kPicture, eng::Dir::Resource));
  if (!pic) {
    app.console("@ BuyAnimation: cannot load " + std::string(kPicture));
  } else {
    pic->anchorX = pic->anchorY = 0.5;
    pic->x = boxW / 2;
    pic->y = boxH / 3;
    pic->xScale = pic->yScale = 0;
    img_ = &insert(std::move(pic), "img");
  }
  eng::TweenSpec swell;
  // Without a picture the group still lives its 2000 ms, timed on bg.
  if (img_) swell.set(eng::Prop::XScale, 3).set(eng::Prop::YScale, 3);
  swell.time = kSwellMs;
  swell.easing = eng::easing::outExpo;
  swell.onComplete = eng::live(this, &BuyAnimation::fall);
  tween_ = app.rt.tweens.to(moving(), std::move(swell));
}

eng::DisplayObject& BuyAnimation::moving() const {
  if (img_) return *img_;
  return *bg_;
}

// The reference returned is good only until finish() removes the group.
BuyAnimation& BuyAnimation::start(App& app) {
  return app.rt.stage.overlayLayer().insert(std::make_unique<BuyAnimation>(app), "BuyAnimation");
}

void BuyAnimation::fall() {
  eng::TweenSpec down;
  down.time = kFallMs;
  down.easing = eng::easing::outExpo;
  down.onComplete = eng::live(this, &BuyAnimation::finish);

  if (img_) {
    down.set(eng::Prop::XScale, 1).set(eng::Prop::YScale, 1).set(eng::Prop::Alpha, 0);
    // The anchor is the centre, so this target takes the whole picture below the bottom edge.
    down.set(eng::Prop::Y, boxH + img_->height());
  }
  tween_ = app_.rt.tweens.to(moving(), std::move(down));
}

void BuyAnimation::finish() {
  // Taken out first, because removeSelf() may destroy this object and app_ could not be read
  // afterwards.
  App& app = app_;
  removeSelf();
  GC(app);
}

}  // namespace app
