/*
 * Plays one loaded stream several times by starting it anew each time the audio engine reports an
 * end. play() resets the counters and starts the tick, startLoop() begins one pass, and ended()
 * starts the next or finishes. The play_ number ties each end report to its pass.
 */
#include "model/leisure/SoundPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/host/Runtime.h"
#include "main/RunContext.h"

namespace app::leisure {

Sound::Sound(RunContext& app, const std::string& fileName, std::function<void(int)> progress, std::function<void()> onDone)
    : app_(app), progress_(std::move(progress)), onDone_(std::move(onDone)) {
  app_.console("@ Sound. file=" + fileName);
  auto& audio = app_.rt.media.audio();
  auto id = audio.loadStream(app_.rt.fs.path("data/sound/" + fileName, eng::Dir::Resource));
  if (!id) {
    app_.console("@ Sound: cannot load " + fileName + ": " + id.error());
    return;
  }
  stream_ = id.value();
  durationS_ = audio.durationMs(stream_) / 1000;
}

Sound::~Sound() { stop(true); }

void Sound::play(int n) {
  app_.console("S.play: " + std::to_string(n));
  if (playing_) stop();
  if (!stream_ || !(durationS_ > 0)) {
    app_.console(stream_ ? "@ Sound: the sound has no length; nothing plays" : "@ Sound: no sound loaded; nothing plays");
    return;
  }
  loops = std::max(1, n);
  loopCur = 1;
  time = 0;
  percent = 0;
  start_ = app_.rt.now();
  // Progress covers all passes: a 30 s sound played twice has a total of 60, so 15 s in gives 25
  // per cent.
  const double total = durationS_ * loops;
  tick_ = app_.rt.timers.every(
      1000,
      [this, total](int) {
        time = static_cast<int>(std::floor((app_.rt.now() - start_) / 1000));
        percent = std::clamp(static_cast<int>(std::floor(time / total * 100)), 0, 100);
        if (progress_) progress_(percent);
      },
      0, lifeToken());
  // Must be set before startLoop(): if the pass cannot start, that calls stop(), which cancels the
  // tick only while playing_ is true.
  playing_ = true;
  startLoop();
}

void Sound::startLoop() {
  eng::PlayOptions o;
  const unsigned play = ++play_;
  o.onComplete = [this, play](const eng::AudioDone& d) {
    if (play == play_) ended(d.completed);
  };
  o.owner = lifeToken();
  auto ch = app_.rt.media.audio().play(stream_, std::move(o));
  if (!ch) {
    app_.console("@ Sound: cannot play: " + ch.error());
    stop();
    return;
  }
  channel_ = ch.value();
}

void Sound::ended(bool completed) {
  app_.console("soundCallback:" + std::to_string(loopCur) + ", S.loops=" + std::to_string(loops));
  // A pass that was cut short starts no further pass and does not call onDone_.
  if (!completed || !playing_) return;
  if (loopCur >= loops) {
    app_.console("\tsound completed. stop");
    tick_.cancel();
    playing_ = false;
    channel_ = 0;
    if (auto done = onDone_) done();
    return;
  }
  app_.console("\tsound completed. loop");
  ++loopCur;
  startLoop();
}

void Sound::stop(bool release) {
  if (playing_) {
    playing_ = false;
    ++play_;  // the stopped play's end report is ignored
    tick_.cancel();
    if (channel_) app_.rt.media.audio().stop(channel_);
    channel_ = 0;
  }
  // Outside the playing check, so the stream is also released after the sound has ended by itself.
  if (release && stream_) {
    app_.rt.media.audio().release(stream_);
    stream_ = 0;
  }
}

}  // namespace app::leisure
