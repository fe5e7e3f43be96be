#pragma once
// Location, heading and accelerometer events. Listeners are tied to an owner
// and answer a Handle: dropping it, or the owner dying, removes the listener,
// which is then never called again. Events are fed by the harness
// (`location LAT LON`, `location-error`, `heading DEG`, `accel X Y [shake]`)
// and delivered on the next loop turn.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Timers.h"
#include "engine/core/Lifetime.h"

namespace eng {

struct LocationEvent {
  double latitude = 0, longitude = 0, altitude = 0, accuracy = 0, speed = 0, direction = 0;
  int errorCode = 0;  // non-zero: no fix
  std::string errorMessage;
  bool isError() const { return errorCode != 0; }
};

struct HeadingEvent {
  double magnetic = 0;    // degrees clockwise from magnetic north
  double geographic = 0;  // the same from true north
};

struct AccelEvent {
  double xGravity = 0, yGravity = 0, zGravity = 0;
  bool isShake = false;
};

class Sensors : public Tracked {
 public:
  explicit Sensors(Timers& timers) : timers_(timers) {}

  Handle onLocation(std::function<void(const LocationEvent&)> fn, std::weak_ptr<void> owner);
  Handle onHeading(std::function<void(const HeadingEvent&)> fn, std::weak_ptr<void> owner);
  Handle onAccelerometer(std::function<void(const AccelEvent&)> fn, std::weak_ptr<void> owner);

  void feedLocation(LocationEvent e);
  void feedHeading(HeadingEvent e);
  void feedAccel(AccelEvent e);

  int listenerCount() const;  // living ones

 private:
  template <class E>
  struct Entry {
    std::function<void(const E&)> fn;
    std::weak_ptr<void> owner;
    bool ownerBound = false;
    bool removed = false;
    bool alive() const { return !removed && !(ownerBound && owner.expired()); }
  };
  template <class E>
  using List = std::vector<std::shared_ptr<Entry<E>>>;

  template <class E>
  Handle add(List<E>& list, std::function<void(const E&)> fn, std::weak_ptr<void> owner);
  template <class E>
  void feed(List<E> Sensors::*list, E e);

  Timers& timers_;
  List<LocationEvent> location_;
  List<HeadingEvent> heading_;
  List<AccelEvent> accel_;
};

}  // namespace eng
