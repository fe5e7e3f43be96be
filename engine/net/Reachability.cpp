/*
 * Keeps a table of watched hosts and runs a TCP probe for each in a detached thread, while poll()
 * does the rest on the caller's thread. One poll drops unwanted watches, starts the due probes,
 * collects the finished ones and only then calls listeners. Worker and watch share nothing but a
 * small mutex-guarded record, so either may let go of it first.
 */
#include "engine/net/Reachability.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace eng {

namespace {

// One online test on a worker thread; the watcher may be gone before it ends,
// so the thread owns its share of this and touches nothing else.
struct Check {
  std::mutex m;
  std::condition_variable cv;
  bool done = false;
  bool ok = false;
};

// An expired pointer still has its control block and so orders apart from a default one; expired()
// alone could not tell "owner gone" from "no owner given".
bool isEmptyWeak(const std::weak_ptr<void>& w) {
  std::weak_ptr<void> none;
  return !w.owner_before(none) && !none.owner_before(w);
}

}  // namespace

struct Reachability::Watch {
  std::string host;
  int port = 0;
  Listener listener;
  std::weak_ptr<void> owner;
  bool hasOwner = false;
  bool cancelled = false;
  // Empty until the first result, and so unequal to both true and false: the first answer is
  // always a change.
  std::optional<bool> state;
  std::optional<bool> netWas;
  double nextAt = 0;
  std::shared_ptr<Check> check;
  bool wanted() const { return !cancelled && (!hasOwner || !owner.expired()); }
};

Reachability::Reachability(const Http& http, int intervalMs, int timeoutMs)
    : http_(http),
      intervalMs_(intervalMs),
      timeoutMs_(timeoutMs),
      watches_(std::make_shared<std::map<uint64_t, std::shared_ptr<Watch>>>()) {}

Reachability::~Reachability() = default;

Handle Reachability::watch(const std::string& host, int port, Listener listener, std::weak_ptr<void> owner) {
  auto w = std::make_shared<Watch>();
  w->host = host;
  w->port = port;
  w->listener = std::move(listener);
  w->hasOwner = !isEmptyWeak(owner);
  w->owner = std::move(owner);
  w->nextAt = -1;  // check at the first poll
  uint64_t id = nextId_++;
  (*watches_)[id] = w;
  std::weak_ptr<std::map<uint64_t, std::shared_ptr<Watch>>> all = watches_;
  std::weak_ptr<Watch> ww = w;
  return Handle([all, ww, id] {
    // Erasing is not enough, since a poll under way holds its own list of watches; the flag stops
    // delivery there. The weak pointers let the handle outlive the table.
    if (auto x = ww.lock()) x->cancelled = true;
    if (auto m = all.lock()) m->erase(id);
  });
}

bool Reachability::busy() const {
  for (auto& [id, w] : *watches_)
    if (w->check) return true;
  return false;
}

void Reachability::poll(double nowMs, int waitMs) {
  // Listeners run from this call and may add or cancel watches, so the loops below walk a copied
  // list, not the map.
  auto keep = watches_;
  std::vector<std::shared_ptr<Watch>> list;
  for (auto it = keep->begin(); it != keep->end();) {
    if (!it->second->wanted()) {
      it = keep->erase(it);
    } else {
      list.push_back(it->second);
      ++it;
    }
  }
  const bool net = http_.networkOn();
  std::vector<std::pair<std::shared_ptr<Watch>, bool>> results;

  for (auto& w : list) {
    bool switched = w->netWas && *w->netWas != net;
    w->netWas = net;
    if (!net) {
      w->check.reset();  // a running check is moot: the device is offline
      results.push_back({w, false});
      continue;
    }
    // One check at a time per watch; a flipped network switch overrides the interval but not a
    // running check.
    if (w->check || (!switched && nowMs < w->nextAt)) continue;
    // Counted from the start of the check: with 5000 ms, one begun at 12000 is next due at 17000,
    // however long the probe takes.
    w->nextAt = nowMs + intervalMs_;
    auto c = std::make_shared<Check>();
    w->check = c;
    std::thread([c, host = w->host, port = w->port, timeout = timeoutMs_] {
      bool ok = tcpProbe(host, port, timeout).ok();
      std::lock_guard<std::mutex> lock(c->m);
      c->done = true;
      c->ok = ok;
      c->cv.notify_all();
    }).detach();
  }

  // One deadline for all the watches together, so waitMs bounds the whole call and not each check.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(0, waitMs));
  for (auto& w : list) {
    auto c = w->check;
    if (!c) continue;
    std::unique_lock<std::mutex> lock(c->m);
    if (waitMs > 0) c->cv.wait_until(lock, deadline, [&] { return c->done; });
    if (!c->done) continue;
    results.push_back({w, c->ok});
    w->check.reset();
  }

  for (auto& [w, up] : results) {
    if (w->state == up) continue;
    w->state = up;
    if (w->wanted() && w->listener) w->listener(ReachEvent{up, false});
  }
}

}  // namespace eng
