/*
 * Drives two text displays, a wall clock and a stopwatch, from one-second timers. Starting a
 * display cancels its earlier timer, stores the new target and arms a fresh timer, so one record
 * never ticks twice a second. Each tick first asks whether the target's owner is gone, and then
 * ends the timer instead of writing.
 */
#include "controller/clock/Clock.h"

#include "engine/host/Runtime.h"
#include "main/RunContext.h"
#include "main/Dates.h"

namespace app {

void TextTarget::set(TextWriter w, std::weak_ptr<void> o) {
  write = std::move(w);
  // Read from `o` before the move below empties it. An empty weak_ptr reports expired() just as a
  // dead owner does, so this flag is what keeps a writer without an owner from counting as gone.
  ownerBound = eng::boundToOwner(o);
  owner = std::move(o);
}

namespace {

// A tick every second for as long as the record lives.
template <class T>
eng::TimerHandle everySecond(RunContext& app, T& record) {
  return app.rt.timers.every(
      1000, [&record](int) { record.tick(); }, 0, record.lifeToken());
}

}  // namespace

Clock::Clock(RunContext& app) : app_(app) {}

std::string Clock::format(int hour, int minute, bool dot) {
  return toTen(hour) + (dot ? "." : ":") + toTen(minute);
}

void Clock::setTarg(TextWriter write, std::weak_ptr<void> owner) {
  tm.cancel();
  targ_.set(std::move(write), std::move(owner));
  tm = everySecond(app_, *this);
}

void Clock::tick() {
  LocalTime now = localNow();
  // Takes the flag before flipping it: the first tick writes "07:03", the second "07.03".
  const bool dot = separator;
  separator = !separator;
  if (targ_.gone()) {
    tm.cancel();  // the text is gone: nothing more to show
    return;
  }
  if (targ_.write) targ_.write(format(now.hour, now.minute, dot));
}

void Clock::stop() { tm.cancel(); }

Timer::Timer(RunContext& app) : startTime(app.rt.now()), app_(app) {}

void Timer::start() { startTime = app_.rt.now(); }

double Timer::stop() const { return app_.rt.now() - startTime; }

std::string Timer::getTime() const { return formatDate(stop()); }

// Leaves startTime alone, so a new target goes on showing the same measurement.
void Timer::tickStart(TextWriter write, std::weak_ptr<void> owner) {
  timer.cancel();
  targ_.set(std::move(write), std::move(owner));
  timer = everySecond(app_, *this);
}

void Timer::tick() {
  if (targ_.gone()) {
    timer.cancel();
    return;
  }
  if (targ_.write) targ_.write(getTime());
}

void Timer::tickStop() { timer.pause(); }

void Timer::cancel() {
  app_.console("cancel timer");
  timer.cancel();
}

}  // namespace app
