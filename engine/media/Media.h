#pragma once
// The media services of a run (audio, camera) and their harness commands:
//   photo FILE · photo-cancel · camera-unavailable · camera-available
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Words.h"
#include "engine/media/Audio.h"
#include "engine/media/Camera.h"

namespace eng {

using CommandFn = std::function<Result<void>(const Words& args)>;
using CommandRegistrar = std::function<void(std::string name, CommandFn fn)>;

class Media {
 public:
  // desktop: SDL2_mixer and the file chooser; otherwise the silent and scripted forms.
  Media(Trace& trace, Timers& timers, const Clock& clock, bool desktop)
      : audio_(trace, timers, clock, desktop ? Audio::Mode::Device : Audio::Mode::Silent),
        camera_(trace, timers, desktop ? Camera::Mode::Desktop : Camera::Mode::Scripted) {}

  Audio& audio() { return audio_; }
  Camera& camera() { return camera_; }

 private:
  Audio audio_;
  Camera camera_;
};

void registerMediaCommands(Media& media, const CommandRegistrar& add);

}  // namespace eng
