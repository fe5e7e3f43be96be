#pragma once
// Reachability watchers: a host is checked with the online test every
// interval (and at once when the network switch changes); listeners hear the
// first state and every change after it. Checks run on short-lived worker
// threads so the event thread never blocks on them; results are delivered
// only from poll(), on the event thread, and only to live owners.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Lifetime.h"
#include "engine/net/Http.h"

namespace eng {

struct ReachEvent {
  bool isReachable = false;
  bool isReachableViaCellular = false;  // a desktop has no cellular link: always false
};

class Reachability {
 public:
  using Listener = std::function<void(const ReachEvent&)>;

  // Honours the network switch of `http`, which must outlive this watcher.
  explicit Reachability(const Http& http, int intervalMs = 5000, int timeoutMs = Http::kDefaultProbeTimeoutMs);
  ~Reachability();
  Reachability(const Reachability&) = delete;
  Reachability& operator=(const Reachability&) = delete;

  static bool supported() { return true; }

  Handle watch(const std::string& host, int port, Listener listener, std::weak_ptr<void> owner = {});
  // nowMs: the app clock. Starts due checks and delivers finished ones;
  // waits up to waitMs real ms for running checks (headless hosts, tests).
  void poll(double nowMs, int waitMs = 0);
  bool busy() const;  // a check is running

  struct Watch;

 private:
  const Http& http_;
  int intervalMs_, timeoutMs_;
  uint64_t nextId_ = 1;
  std::shared_ptr<std::map<uint64_t, std::shared_ptr<Watch>>> watches_;
};

}  // namespace eng
