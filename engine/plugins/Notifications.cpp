/*
 * Keeps a list of pending notifications and tells listeners when one fires. schedule() adds an
 * entry and starts a timer that ends in fire(), which can also be called directly to bring an
 * entry forward. Whichever comes first removes the entry, so each id fires at most once.
 */
#include "engine/plugins/Notifications.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Trace.h"

namespace eng {

struct Notifications::Listener {
  std::function<void(const NotificationEvent&)> fn;
  std::weak_ptr<void> owner;
  bool ownerBound = false, removed = false;
  bool alive() const { return !removed && !(ownerBound && owner.expired()); }
};

Result<int> Notifications::schedule(double seconds, NotificationRequest req) {
  if (!std::isfinite(seconds) || seconds < 0) return Error{"a notification needs a time that is not in the past"};
  int id = nextId_++;
  // Seconds become milliseconds here: 2.5 is due 2500 after the clock's current time.
  double due = clock_.now() + seconds * 1000;
  trace_.emit("notification", {{"phase", "schedule"}, {"id", id}, {"seconds", seconds}, {"alert", req.alert},
                               {"sound", req.sound}, {"custom", req.custom}});
  pending_.push_back({id, due, std::move(req)});
  timers_.after(seconds * 1000, [this, id] {
    // Cancelling or firing early leaves the timer running, so it must find its id still pending.
    // Ids count up from 1 and are not reused.
    if (std::any_of(pending_.begin(), pending_.end(), [id](auto& s) { return s.id == id; })) (void)fire(id);
  }, lifeToken()).detach();
  return id;
}

void Notifications::cancel(int id) {
  auto n = std::erase_if(pending_, [id](auto& s) { return s.id == id; });
  if (n) trace_.emit("notification", {{"phase", "cancel"}, {"id", id}});
}

void Notifications::cancelAll() {
  pending_.clear();
  trace_.emit("notification", {{"phase", "cancelAll"}});
}

Result<void> Notifications::fire(int id) {
  if (pending_.empty()) return Error{"no notification is scheduled"};
  // Id 0 picks the earliest due time; on a tie the one scheduled first wins.
  auto it = id == 0 ? std::min_element(pending_.begin(), pending_.end(), [](auto& a, auto& b) { return a.due < b.due; })
                    : std::find_if(pending_.begin(), pending_.end(), [id](auto& s) { return s.id == id; });
  if (it == pending_.end()) return Error{"no notification " + std::to_string(id) + " is scheduled"};
  // The entry leaves the list before listeners run, so they can schedule or cancel without
  // disturbing this event.
  NotificationEvent ev{it->id, std::move(it->request)};
  pending_.erase(it);
  trace_.emit("notification", {{"phase", "fire"}, {"id", ev.id}, {"alert", ev.request.alert}});
  auto snapshot = listeners_;
  for (auto& l : snapshot)
    if (l->alive()) l->fn(ev);
  // Handles only mark a listener as removed; the entries are erased here, after the loop.
  std::erase_if(listeners_, [](auto& l) { return !l->alive(); });
  return okResult();
}

Handle Notifications::onNotification(std::function<void(const NotificationEvent&)> fn, std::weak_ptr<void> owner) {
  auto l = std::make_shared<Listener>();
  l->fn = std::move(fn);
  l->ownerBound = boundToOwner(owner);
  l->owner = std::move(owner);
  listeners_.push_back(l);
  std::weak_ptr<Listener> w = l;
  return Handle([w] {
    if (auto p = w.lock()) p->removed = true;
  });
}

}  // namespace eng
