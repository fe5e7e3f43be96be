/*
 * Binds four harness commands to the camera: each checks its argument count, then that the camera
 * still exists, and answers with a Result.
 */
#include "engine/media/Media.h"

namespace eng {

void registerMediaCommands(Media& media, const CommandRegistrar& add) {
  // The handlers hold this weak reference, so a command that comes after the camera's destruction
  // gets an error.
  Weak<Camera> cam(&media.camera());
  add("photo", [cam](const Words& a) -> Result<void> {
    if (a.size() != 1) return Error{"usage: photo FILE"};
    if (!cam) return Error{"the camera is gone"};
    return cam->answer(std::string(a[0]));
  });
  add("photo-cancel", [cam](const Words& a) -> Result<void> {
    if (!a.empty()) return Error{"usage: photo-cancel"};
    if (!cam) return Error{"the camera is gone"};
    return cam->cancel();
  });
  for (bool on : {false, true}) {
    std::string name = on ? "camera-available" : "camera-unavailable";
    add(name, [cam, on, name](const Words& a) -> Result<void> {
      if (!a.empty()) return Error{"usage: " + name};
      if (!cam) return Error{"the camera is gone"};
      cam->setAvailable(on);
      return okResult();
    });
  }
}

}  // namespace eng
