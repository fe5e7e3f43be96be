#pragma once
// Local notifications: scheduled with a delay, an alert text, a sound and
// custom data; cancelled one by one or all at once. A notification fires when
// its time comes on the run's clock, or at once through the harness
// (`notification fire [ID]`). Trace: `notification` with phase "schedule",
// "cancel", "cancelAll" or "fire".
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/Timers.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Result.h"

namespace eng {

class Trace;

struct NotificationRequest {
  std::string alert;
  std::string sound;  // a file, or empty for none
  nlohmann::json custom = nlohmann::json::object();
};

struct NotificationEvent {
  int id = 0;
  NotificationRequest request;
};

class Notifications : public Tracked {
 public:
  Notifications(Trace& trace, Timers& timers, const Clock& clock) : trace_(trace), timers_(timers), clock_(clock) {}

  // Schedules after `seconds` (0 or more); answers the notification's id.
  Result<int> schedule(double seconds, NotificationRequest req);
  void cancel(int id);
  void cancelAll();
  // Fires one now: the given id, or with 0 the one due first.
  Result<void> fire(int id = 0);

  Handle onNotification(std::function<void(const NotificationEvent&)> fn, std::weak_ptr<void> owner);

  struct Scheduled {
    int id;
    double due;  // app time in ms
    NotificationRequest request;
  };
  const std::vector<Scheduled>& scheduled() const { return pending_; }

 private:
  struct Listener;
  Trace& trace_;
  Timers& timers_;
  const Clock& clock_;
  int nextId_ = 1;
  std::vector<Scheduled> pending_;
  std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace eng
