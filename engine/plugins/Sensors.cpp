/*
 * Keeps one listener list per event kind and runs all three through the same add() and feed()
 * templates. Feeding only queues a timer; when it runs, the listeners registered by then receive a
 * copy of the event. Removal is a mark, and dead entries stay in their list until the next event
 * of that kind has been delivered.
 */
#include "engine/plugins/Sensors.h"

#include <algorithm>

namespace eng {

template <class E>
Handle Sensors::add(List<E>& list, std::function<void(const E&)> fn, std::weak_ptr<void> owner) {
  auto e = std::make_shared<Entry<E>>();
  e->fn = std::move(fn);
  e->ownerBound = boundToOwner(owner);
  e->owner = std::move(owner);
  list.push_back(e);
  std::weak_ptr<Entry<E>> w = e;
  // Only marked here: a listener may drop its own handle while it is being called.
  return Handle([w] {
    if (auto p = w.lock()) p->removed = true;
  });
}

template <class E>
void Sensors::feed(List<E> Sensors::*list, E ev) {
  timers_.after(0, [this, list, ev] {
    auto snapshot = this->*list;  // listeners added meanwhile wait for the next event
    // Liveness is checked just before each call, so a listener removed by an earlier one during
    // the same event is skipped.
    for (auto& l : snapshot)
      if (l->alive() && l->fn) {
        auto fn = l->fn;
        fn(ev);
      }
    std::erase_if(this->*list, [](auto& l) { return !l->alive(); });
  }, lifeToken()).detach();
}

Handle Sensors::onLocation(std::function<void(const LocationEvent&)> fn, std::weak_ptr<void> owner) {
  return add(location_, std::move(fn), std::move(owner));
}
Handle Sensors::onHeading(std::function<void(const HeadingEvent&)> fn, std::weak_ptr<void> owner) {
  return add(heading_, std::move(fn), std::move(owner));
}
Handle Sensors::onAccelerometer(std::function<void(const AccelEvent&)> fn, std::weak_ptr<void> owner) {
  return add(accel_, std::move(fn), std::move(owner));
}

void Sensors::feedLocation(LocationEvent e) { feed(&Sensors::location_, std::move(e)); }
void Sensors::feedHeading(HeadingEvent e) { feed(&Sensors::heading_, e); }
void Sensors::feedAccel(AccelEvent e) { feed(&Sensors::accel_, e); }

// Dead entries can linger until the next event, so list sizes would count too many.
int Sensors::listenerCount() const {
  auto n = [](auto& list) { return std::count_if(list.begin(), list.end(), [](auto& l) { return l->alive(); }); };
  return static_cast<int>(n(location_) + n(heading_) + n(accel_));
}

}  // namespace eng
