#pragma once
// Once-a-second time displays that write into a text: `Clock` shows the wall
// clock's hours and minutes with a blinking separator ("07:03", then
// "07.03"); `Timer` is a stopwatch on the run's millisecond clock. The shell
// cannot see the text component, so they take a writer: setTarg(text) with
// anything that has updateTxt, bound to the text's life, or a function with
// an owner. Nothing is written once the text or the record is gone.
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Timers.h"
#include "engine/core/Lifetime.h"
#include "main/Value.h"

namespace app {

class RunContext;

using TextWriter = std::function<void(const std::string& text)>;

// A writer into a text component that does nothing once the text is gone.
template <class T>
TextWriter writerInto(T& text) {
  return eng::live(&text, [](T& t, const std::string& s) { t.updateTxt(Value(s)); });
}

// Where a display writes: the writer and the life of the text it writes into.
struct TextTarget {
  TextWriter write;
  std::weak_ptr<void> owner;
  bool ownerBound = false;
  void set(TextWriter w, std::weak_ptr<void> o);
  bool gone() const { return ownerBound && owner.expired(); }
};

class Clock : public eng::Tracked {
 public:
  explicit Clock(RunContext& app);

  // Starts the once-a-second tick (the first one second from now); a timer
  // already running is cancelled first.
  void setTarg(TextWriter write, std::weak_ptr<void> owner = {});
  template <class T>
  void setTarg(T& text) {
    setTarg(writerInto(text), text.lifeToken());
  }
  // Cancels the tick; the text keeps its last value. Nothing without a timer.
  void stop();
  bool ticking() const { return tm.active(); }

  // "07:03" (the separator flag false) or "07.03" (true).
  static std::string format(int hour, int minute, bool dot);

  eng::TimerHandle tm;
  bool separator = false;

  // One second's update; the ticking timer calls it.
  void tick();

 private:
  RunContext& app_;
  TextTarget targ_;
};

class Timer : public eng::Tracked {
 public:
  // Starts measuring now.
  explicit Timer(RunContext& app);

  double startTime;

  // Measures from now again.
  void start();
  // Elapsed ms since the last start; the measurement goes on.
  double stop() const;
  // The elapsed time as "mm:ss" or "hh:mm:ss".
  std::string getTime() const;
  // Writes the elapsed time into the text every second; a ticking (or
  // paused) timer is cancelled first.
  void tickStart(TextWriter write, std::weak_ptr<void> owner = {});
  template <class T>
  void tickStart(T& text) {
    tickStart(writerInto(text), text.lifeToken());
  }
  // Pauses the ticking; the text keeps its last value. Nothing without a timer.
  void tickStop();
  // Writes "cancel timer" and ends the ticking for good.
  void cancel();
  bool ticking() const { return timer.active(); }

  eng::TimerHandle timer;

  // One second's update; the ticking timer calls it.
  void tick();

 private:
  RunContext& app_;
  TextTarget targ_;
};

}  // namespace app
