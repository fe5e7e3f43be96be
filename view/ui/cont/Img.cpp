/*
 * Loads a picture, fits it to the asked size and applies effects to it on request. The constructor
 * records the fitted size in W and H, which blur() and fade() later rely on. Without a picture
 * both stay 0 and the tint and filters do nothing.
 */
#include "view/ui/cont/Img.h"

#include "run/App.h"
#include "main/Layout.h"
#include "view/ui/UiKit.h"

namespace app {
namespace {

// The blur's reach in content units, whatever the picture's own resolution.
constexpr double kBlurRadius = 6;

}  // namespace

Img::Img(App& app, const std::string& path, std::optional<double> size) : app_(app) {
  // No size at all is valid and keeps the natural size; only a given size of 0 or less drops the
  // path.
  const bool sized = !size || *size > 0;
  auto pic = uikit::pictureOrBlank(app, sized ? path : std::string());
  if (!pic) return;
  img_ = &insert(std::move(pic), "img");
  if (size && sized)
    if (auto k = fitFactor({img_->naturalWidth(), img_->naturalHeight()}, *size, *size, true)) {
      img_->setWidth(img_->naturalWidth() * *k);
      img_->setHeight(img_->naturalHeight() * *k);
    }
  W = img_->width();
  H = img_->height();
}

void Img::color(const std::string& colorId) {
  if (!img_) return;
  img_->tint = uikit::toEng(app_.theme.getColor(colorId));
  markDirty();
}

void Img::blur() {
  if (!img_ || W <= 0) return;
  // The filter works in the picture's own pixels: one 600 wide shown at 300 needs a radius of 12
  // to blur 6 units on screen.
  img_->setFilter({eng::PictureFilter::Kind::Blur, kBlurRadius * img_->naturalWidth() / W});
}

void Img::saturate(double intensity) {
  if (img_) img_->setFilter({eng::PictureFilter::Kind::Saturate, intensity});
}

void Img::fade(const std::string& gradId, double alpha) {
  saturate(2);
  // The old gradient goes first, so repeated calls do not stack up and darken the picture.
  if (auto* old = fader()) removeChild(old);
  auto r = std::make_unique<eng::Rect>(W, H / 2);
  r->y = H / 2;
  r->fill = uikit::gradientPaint(app_, gradId);
  r->alpha = alpha;
  insert(std::move(r), "fader");
}

eng::Rect* Img::fader() const { return dynamic_cast<eng::Rect*>(find("fader")); }

}  // namespace app
