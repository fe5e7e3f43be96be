#include "view/ui/layer/CameraScreen.h"

#include "engine/display/Picture.h"
#include "engine/host/Runtime.h"
#include "run/App.h"
#include "main/DisplayHelpers.h"
#include "view/ui/UiKit.h"

namespace app {

CameraScreen::CameraScreen(App& app, const std::string& baseName, Done callback)
    : ModalLayer(app, "CameraScreen"),
      base_(baseName.empty() ? "pic" : baseName),
      callback_(std::move(callback)) {
  const Layout l = uikit::layoutOf(app);
  bg_ = &makeBg(app, *this, l.W, l.H, "black", 0.92);
  shoot();
}

void CameraScreen::shoot() {
  if (isClosing()) return;
  auto& camera = app_.rt.media.camera();
  if (!camera.hasCamera()) {
    // Nothing else would ever take the layer away: its one button does, without a call.
    app_.rt.native.alerts().show(
        "Внимание!", "Camera not found.", {"OK"}, [this](int) { close(500, nullptr); }, lifeToken());
    return;
  }
  camera.capture([this](const eng::PhotoResult& r) { taken(r); }, lifeToken());
}

void CameraScreen::taken(const eng::PhotoResult& r) {
  if (r.cancelled) return remove(true);
  auto photo = eng::Picture::fromFile(r.file);
  const std::string name = base_ + ".jpg";
  // A square of half the photo's width; a photo that cannot be read or saved counts as no photo.
  const double side = photo ? photo->width() / 2 : 0;
  if (!photo || !cropImage(app_, *photo, name, side, side)) {
    app_.console("@ CameraScreen: the photo could not be saved");
    return remove(true);
  }
  fileName_ = name;
  remove(false);
}

void CameraScreen::remove(bool cancelled) {
  close(500, [cb = callback_, cancelled, name = fileName_] {
    if (!cb) return;
    if (cancelled)
      cb(std::nullopt);
    else
      cb(name);
  });
}

}  // namespace app
