#pragma once
// Watchers of the platform's reachability events for public hosts (settings,
// "host" or "host:port", port 80 when none). Each watcher keeps one listener
// per host: watching a host again replaces the earlier listener.
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Lifetime.h"
#include "engine/core/Trace.h"
#include "engine/net/Reachability.h"
#include "main/RunContext.h"
#include "main/Labels.h"

namespace app {

// Listeners of one owner, at most one per host.
class HostWatches {
 public:
  // reach null: the platform cannot report changes.
  explicit HostWatches(eng::Reachability* reach) : reach_(reach) {}
  bool supported() const { return reach_ != nullptr; }
  void listen(const std::string& hostPort, eng::Reachability::Listener l, std::weak_ptr<void> owner);
  void stop(const std::string& hostPort) { watches_.erase(hostPort); }
  size_t count() const { return watches_.size(); }

 private:
  eng::Reachability* reach_;
  std::map<std::string, eng::Handle> watches_;
};

class NetworkStatus : public eng::Tracked {
 public:
  // Listens to the watched host from the start.
  NetworkStatus(eng::Reachability* reach, eng::Trace& trace, std::string watchedHost);

  void init(const std::string& host = "");  // "" is the watched host; replaces the earlier host
  void stop();
  // True when the latest event says reachable, over any link; false before any event.
  bool isOn() const;
  std::optional<eng::ReachEvent> getStatus() const { return std::nullopt; }  // answers nothing
  void onEvent(const eng::ReachEvent& e) { status = e; }  // each reachability event

  std::string url;
  std::optional<eng::ReachEvent> status;
  std::function<void()> okCallback, errorCallback;  // empty; kept for callers that set them

 private:
  HostWatches watches_;
  std::string watched_;
};

class Ping : public eng::Tracked {
 public:
  // checkHost: the host of check(); pingHost: the host of ping(); an empty
  // host is watched by nobody. The notice board (none in a bare shell) and the
  // labels belong to the run and outlive this watcher.
  Ping(eng::Reachability* reach, eng::Trace& trace, NoticeBoard* inf, const Labels& labels, std::string checkHost,
       std::string pingHost);

  // A neutral notice "connectionOK" or "noConnection" (labels) at each change.
  void check();
  // The callback hears true or false at each change of the second host.
  void ping(std::function<void(bool)> callback);
  // What each event of the watched hosts does.
  void onCheckEvent(const eng::ReachEvent& e);

 private:
  HostWatches checks_, pings_;
  eng::Trace& trace_;
  NoticeBoard* inf_;
  const Labels& labels_;
  std::string checkHost_, pingHost_;
};

}  // namespace app
