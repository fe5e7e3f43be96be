#pragma once
// The theme's sounds on the engine's mixer (silent and traced in headless runs).
#include <map>
#include <string>

#include "engine/fs/Fs.h"
#include "engine/media/Audio.h"
#include "main/Sound.h"

namespace app {

class EngineAudio : public Audio {
 public:
  EngineAudio(eng::Audio& audio, const eng::Fs& fs) : audio_(audio), fs_(fs) {}
  bool load(const std::string& file) override;
  void setChannelVolume(int channel, double volume) override { audio_.setVolume(volume, channel); }
  void play(const std::string& file, int channel, int loops) override;
  void setMasterVolume(double volume) override { audio_.setVolume(volume, 0); }

 private:
  eng::Audio& audio_;
  const eng::Fs& fs_;
  std::map<std::string, int> sounds_;  // file -> the engine's sound handle
};

}  // namespace app
