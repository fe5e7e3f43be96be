#pragma once
// Theme sounds and the master volume. The audio itself is the run's: it hands
// in an Audio over the engine's mixer (or a fake in tests).
#include <string>

#include "engine/core/Trace.h"
#include "main/Theme.h"

namespace app {

class Audio {
 public:
  virtual ~Audio() = default;
  virtual bool load(const std::string& file) = 0;  // path in the resources
  virtual void setChannelVolume(int channel, double volume) = 0;
  virtual void play(const std::string& file, int channel, int loops) = 0;
  virtual void setMasterVolume(double volume) = 0;
};

struct SoundState {
  double soundMasterVolume = 1;  // the volume while sound is on
  bool isSoundOn = true;
  double masterVolume = 1;  // what the mixer is set to
};

// Console "@ loadSounds. <n>", then loads every entry in file order.
void loadSounds(Theme& theme, Audio& audio, eng::Trace& trace);
// Sets the channel volume, plays the loaded sound, emits the trace event
// "sound"; false (and one console line) for an unknown or unloaded id.
bool playSound(const Theme& theme, Audio& audio, eng::Trace& trace, const std::string& id);
// On: master volume soundMasterVolume. Off: 0.1, so sounds stay faintly audible.
void setSound(SoundState& state, bool on, Audio* audio = nullptr);

}  // namespace app
