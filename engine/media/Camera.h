#pragma once
// Camera capture of a photo. Scripted form: a capture waits until the harness
// answers it (`photo FILE`, `photo-cancel`); `camera-unavailable` makes a
// device without a camera. Desktop form: a picture-file
// chooser (zenity) stands in for the camera; without one a console line says
// how to answer through the harness. Trace: `photo` with phase "start",
// "taken" (and the file) or "cancel".
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/anim/Timers.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Result.h"

namespace eng {

class Trace;

struct PhotoResult {
  bool cancelled = false;
  std::filesystem::path file;  // the picture taken
};

class Camera : public Tracked {
 public:
  enum class Mode { Desktop, Scripted };
  Camera(Trace& trace, Timers& timers, Mode mode);
  ~Camera() override;

  // The chooser or the harness stands in unless a script took the camera
  // away (`camera-unavailable`, `camera-available`).
  bool hasCamera() const { return available_; }
  void setAvailable(bool on) { available_ = on; }
  // Starts a capture; a capture still waiting is cancelled first. The callback
  // runs once, on the event thread; dropped once the owner died.
  void capture(std::function<void(const PhotoResult&)> cb, std::weak_ptr<void> owner = {});
  bool isWaiting() const { return static_cast<bool>(cb_); }

  // Answers the waiting capture with a picture file (it must exist).
  Result<void> answer(const std::filesystem::path& file);
  Result<void> cancel();

  // Delivers what the chooser picked (also run on every frame).
  void poll();

 private:
  struct Chooser;
  void deliver(const PhotoResult& r);

  Trace& trace_;
  Mode mode_;
  std::function<void(const PhotoResult&)> cb_;
  std::weak_ptr<void> owner_;
  bool ownerBound_ = false;
  bool available_ = true;
  std::shared_ptr<Chooser> chooser_;
  Handle frame_;
};

}  // namespace eng
