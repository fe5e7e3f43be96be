/*
 * Loads each sound file once and plays it by name through the engine's mixer; playing a name that
 * was not loaded before does nothing and reports nothing.
 */
#include "main/EngineAudio.h"

namespace app {

bool EngineAudio::load(const std::string& file) {
  if (sounds_.count(file)) return true;
  auto r = audio_.loadSound(fs_.path(file, eng::Dir::Resource));
  if (!r) return false;
  sounds_[file] = r.value();
  return true;
}

void EngineAudio::play(const std::string& file, int channel, int loops) {
  auto it = sounds_.find(file);
  if (it == sounds_.end()) return;
  eng::PlayOptions o;
  o.channel = channel;
  o.loops = loops;
  (void)audio_.play(it->second, std::move(o));
}

}  // namespace app
