/*
 * Turns raw touches and keys into listener calls. A touch is recorded in touches_ under its finger
 * id, then offered to the focus object alone, or to the objects under it and after them to the
 * run's listeners; a short, still touch is then dispatched a second time as a tap. Key and run
 * listeners share one list scheme: cancelling only marks an entry, and the next dispatch on that
 * list erases the dead ones.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

template <class Ev>
struct RunListener {
  std::function<bool(const Ev&)> fn;
  std::weak_ptr<void> owner;
  bool ownerBound = false, cancelled = false;
  // Expiry counts only when an owner was bound: an empty weak_ptr is expired from the start, which
  // would kill ownerless listeners at once.
  bool dead() const { return cancelled || (ownerBound && owner.expired()); }
};

// Newest first until one handles the event. A snapshot: listeners added now
// wait for the next event, removed ones are skipped.
template <class L, class Ev>
bool dispatchNewestFirst(std::vector<std::shared_ptr<L>>& list, const Ev& e) {
  auto snapshot = list;
  bool handled = false;
  for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
    auto& l = *it;
    if (l->dead()) continue;
    auto fn = l->fn;
    if (fn(e)) {
      handled = true;
      break;
    }
  }
  std::erase_if(list, [](auto& l) { return l->dead(); });
  return handled;
}

template <class L, class Fn>
Handle addListener(std::vector<std::shared_ptr<L>>& list, Fn fn, std::weak_ptr<void> owner) {
  auto l = std::make_shared<L>();
  l->fn = std::move(fn);
  // Must be asked before the next line moves owner away.
  l->ownerBound = boundToOwner(owner);
  l->owner = std::move(owner);
  list.push_back(l);
  // Held weakly, so a handle may outlive the list; cancelling then does nothing.
  std::weak_ptr<L> w = l;
  return Handle([w] {
    if (auto p = w.lock()) p->cancelled = true;
  });
}

template <class L>
size_t alive(const std::vector<std::shared_ptr<L>>& list) {
  return static_cast<size_t>(std::count_if(list.begin(), list.end(), [](auto& l) { return !l->dead(); }));
}

}  // namespace

struct Input::KeyListener : RunListener<KeyEvent> {};
struct Input::TouchListener : RunListener<TouchEvent> {};

bool Input::touch(TouchEvent::Phase phase, double x, double y, int id) {
  using P = TouchEvent::Phase;
  double now = clock_.now();
  if (phase == P::Began || !touches_.count(id)) touches_[id] = Track{x, y, now};
  Track& t = touches_[id];
  // The farthest the finger got, not where it ended: a drag that comes back is no tap.
  t.farthest = std::max(t.farthest, std::hypot(x - t.xStart, y - t.yStart));
  TouchEvent e;
  e.phase = phase;
  e.x = x;
  e.y = y;
  e.xStart = t.xStart;
  e.yStart = t.yStart;
  e.time = now;
  e.startTime = t.startTime;
  e.id = id;
  // Both limits are exclusive. A finger that goes from (0, 0) to (6, 8) and back has farthest 10,
  // so it makes no tap, and neither does one lifted after exactly 1000 ms.
  bool isTap = phase == P::Ended && t.farthest < kTapSlop && now - t.startTime < kTapMaxMs;
  // Erased before any listener runs, so a listener that feeds in the same id starts a fresh track.
  // The reference t must not be used from here on.
  if (phase == P::Ended || phase == P::Cancelled) touches_.erase(id);
  bool handled = dispatchTouch(e);
  // The tap goes out even when the touch itself was handled; dispatchTap stands first so that ||
  // cannot skip it.
  if (isTap) handled = dispatchTap(TapEvent{x, y, 1}) || handled;
  return handled;
}

bool Input::tap(double x, double y) {
  // Both results are stored first, so a handled start cannot keep the end from being sent. The id
  // -1 keeps this track apart from the default finger 0.
  bool a = touch(TouchEvent::Phase::Began, x, y, -1);
  bool b = touch(TouchEvent::Phase::Ended, x, y, -1);
  return a || b;
}

bool Input::dispatchTouch(const TouchEvent& e) {
  // With a focus set, nothing else is asked: if that object has no onTouch, the touch ends here
  // unhandled, without reaching the run's listeners.
  if (DisplayObject* f = stage_.focus()) {
    if (!f->onTouch) return false;
    auto fn = f->onTouch;  // the listener may replace itself or remove its object
    return fn(e);
  }
  for (auto& w : stage_.hitTest(e.x, e.y, false)) {
    DisplayObject* o = w.get();  // empties when an earlier listener removed it
    if (!o || !o->onTouch) continue;
    auto fn = o->onTouch;
    if (fn(e)) return true;
  }
  return dispatchNewestFirst(runTouches_, e);
}

bool Input::dispatchTap(const TapEvent& e) {
  if (DisplayObject* f = stage_.focus()) {
    if (!f->onTap) return false;
    auto fn = f->onTap;
    return fn(e);
  }
  for (auto& w : stage_.hitTest(e.x, e.y, true)) {
    DisplayObject* o = w.get();
    if (!o || !o->onTap) continue;
    auto fn = o->onTap;
    if (fn(e)) return true;
  }
  return false;
}

bool Input::key(const KeyEvent& e) { return dispatchNewestFirst(keys_, e); }

Handle Input::addKeyListener(std::function<bool(const KeyEvent&)> fn, std::weak_ptr<void> owner) {
  return addListener(keys_, std::move(fn), std::move(owner));
}

size_t Input::keyListeners() const { return alive(keys_); }

Handle Input::addTouchListener(std::function<bool(const TouchEvent&)> fn, std::weak_ptr<void> owner) {
  return addListener(runTouches_, std::move(fn), std::move(owner));
}

size_t Input::touchListeners() const { return alive(runTouches_); }

}  // namespace eng
