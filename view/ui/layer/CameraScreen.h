#pragma once
// Takes a photo with the device camera and saves a square picture of it,
// "<base>.jpg" in the documents directory, for the catalogue cards. The
// callback gets the file name after a photo, nothing after a cancel, once,
// after the 500 ms fade. Without a camera an alert says so and the layer
// goes without a call.
#include <functional>
#include <optional>
#include <string>

#include "engine/media/Camera.h"
#include "view/ui/layer/ModalLayer.h"

namespace app {

class CameraScreen : public ModalLayer {
 public:
  using Done = std::function<void(const std::optional<std::string>& fileName)>;

  explicit CameraScreen(App& app, const std::string& baseName = "pic", Done callback = nullptr);

  // Starts the camera (again).
  void shoot();
  // Fades out, then calls back: nothing when cancelled, else the file name.
  void remove(bool cancelled);

  eng::Rect& bg() const { return *bg_; }
  const std::string& fileName() const { return fileName_; }

 private:
  void taken(const eng::PhotoResult& r);
  std::string base_;
  std::string fileName_;
  Done callback_;
  eng::Rect* bg_;
};

}  // namespace app
