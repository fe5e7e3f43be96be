#pragma once
// One sound of the resources ("data/sound/<file>") played a number of times
// in a row, with its progress in whole per cent once a second and a report
// at the end. Each instance has its own stream, timer and handlers.
#include <functional>
#include <string>

#include "engine/anim/Timers.h"
#include "engine/core/Lifetime.h"

namespace app {
class RunContext;
}

namespace app::leisure {

class Sound : public eng::Tracked {
 public:
  // progress: any sink of the per cent (a sound bar's setValue).
  Sound(RunContext& app, const std::string& fileName, std::function<void(int)> progress = nullptr,
        std::function<void()> onDone = nullptr);
  ~Sound() override;
  Sound(const Sound&) = delete;
  Sound& operator=(const Sound&) = delete;

  // Plays `loops` times (below 1 counts as 1); a running play and its tick
  // stop first. Nothing without a loaded stream or with a zero duration.
  void play(int loops = 1);
  // Stops a running play and its tick; with release the stream goes too and
  // the player never plays again.
  void stop(bool release = false);
  bool isPlaying() const { return playing_; }

  int time = 0;     // whole seconds since the play began
  int percent = 0;  // 0..100 of the whole play
  int loops = 1;
  int loopCur = 1;

 private:
  void startLoop();
  void ended(bool completed);

  RunContext& app_;
  std::function<void(int)> progress_;
  std::function<void()> onDone_;
  int stream_ = 0;  // 0: none loaded, or released
  int channel_ = 0;
  double durationS_ = 0;
  double start_ = 0;
  bool playing_ = false;
  unsigned play_ = 0;  // counts plays, so the end of a stopped one is ignored
  eng::TimerHandle tick_;
};

}  // namespace app::leisure
