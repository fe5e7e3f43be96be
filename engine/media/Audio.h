#pragma once
// Audio: sounds loaded from files and played on 32 channels with volume,
// loops, pause, stop and release. In the window it plays on SDL2_mixer,
// opening the device on first use; when the device cannot open, and in
// headless runs, a silent form keeps the same channels on the run's clock.
// Both report each play to the trace as `sound` with the sound's id.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Timers.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Result.h"

namespace eng {

class Trace;

struct AudioDone {
  int channel = 0;
  int sound = 0;
  bool completed = false;  // false: it was stopped
};

struct PlayOptions {
  int channel = 0;  // 0: the first free one
  int loops = 0;    // extra plays after the first; -1: for ever
  // Called on the event thread when the play ends; dropped once the owner died.
  std::function<void(const AudioDone&)> onComplete;
  std::weak_ptr<void> owner;
};

class Audio : public Tracked {
 public:
  enum class Mode { Device, Silent };
  static constexpr int kChannels = 32;

  Audio(Trace& trace, Timers& timers, const Clock& clock, Mode mode);
  ~Audio() override;

  // A sound file (WAV, OGG, MP3, FLAC); `name` is its id in the trace (the
  // file's stem when empty). Answers the sound's handle. A WAVE file is only
  // checked here and decoded at its first play; other kinds are decoded now.
  Result<int> loadSound(const std::filesystem::path& file, std::string name = {});
  // The same for long sounds; several may play at once.
  Result<int> loadStream(const std::filesystem::path& file, std::string name = {});
  // Stops the sound's channels and frees it; the handle is dead afterwards.
  void release(int sound);
  double durationMs(int sound) const;  // 0 when unknown

  // Answers the channel (1..32) it plays on.
  Result<int> play(int sound, PlayOptions opts = {});
  void stop(int channel = 0);  // 0: every channel
  void pause(int channel = 0);
  void resume(int channel = 0);
  bool isPlaying(int channel) const;
  int findFreeChannel() const;  // 0 when all are busy

  // 0..1; channel 0 is the master volume.
  void setVolume(double v, int channel = 0);
  double volume(int channel = 0) const;

  bool isSilent() const { return mode_ == Mode::Silent; }
  // Delivers ended plays (also run on every frame).
  void poll();

 private:
  struct Sound;
  struct Channel;
  Result<int> load(const std::filesystem::path& file, std::string name, bool stream);
  Result<void> decode(Sound& s);
  bool ensureDevice();
  void applyVolume(int channel);
  void finish(int channel, bool completed);

  Trace& trace_;
  const Clock& clock_;
  Mode mode_;
  bool deviceOpen_ = false;
  int nextSound_ = 1;
  std::vector<std::unique_ptr<Sound>> sounds_;
  std::vector<Channel> channels_;
  double master_ = 1;
  Handle frame_;
};

}  // namespace eng
