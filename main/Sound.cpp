/*
 * Loads the theme's sounds through the run's Audio and plays them by id; the loaded flag set while
 * loading decides whether a later play goes ahead.
 */
#include "main/Sound.h"

namespace app {

void loadSounds(Theme& theme, Audio& audio, eng::Trace& trace) {
  trace.console("@ loadSounds. " + std::to_string(theme.SOUNDS.list.size()));
  for (const auto& id : theme.SOUNDS.list) {
    SoundEntry& s = theme.SOUNDS.byId[id];
    s.loaded = audio.load(s.file);
    if (!s.loaded) trace.console("@ loadSounds: cannot load " + s.file);
  }
}

bool playSound(const Theme& theme, Audio& audio, eng::Trace& trace, const std::string& id) {
  const SoundEntry* s = theme.getSound(id);
  if (!s || !s->loaded) return false;
  // The volume belongs to the channel, not the sound, so it is set before each play.
  audio.setChannelVolume(s->channel, s->volume);
  audio.play(s->file, s->channel, s->loop);
  trace.emit("sound", {{"id", id}});
  return true;
}

void setSound(SoundState& state, bool on, Audio* audio) {
  state.isSoundOn = on;
  state.masterVolume = on ? state.soundMasterVolume : 0.1;
  // Without an Audio only the state changes.
  if (audio) audio->setMasterVolume(state.masterVolume);
}

}  // namespace app
