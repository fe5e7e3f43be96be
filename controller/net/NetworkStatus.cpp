/*
 * Turns reachability events into a stored status, a notice or a callback. HostWatches holds the
 * listener handles keyed by host text; NetworkStatus keeps the latest event for isOn, while Ping
 * passes each event on without storing it.
 */
#include "controller/net/NetworkStatus.h"

namespace app {

void HostWatches::listen(const std::string& hostPort, eng::Reachability::Listener l, std::weak_ptr<void> owner) {
  if (!reach_ || hostPort.empty()) return;  // no host configured: nothing to watch
  auto [host, port] = eng::splitHostPort(hostPort, 80);
  // emplace does not overwrite an existing key, so without this erase the old listener would stay
  // in place. The key is the text as given: "host" and "host:80" count as two entries, though both
  // watch port 80.
  watches_.erase(hostPort);  // the earlier listener of this host goes first
  watches_.emplace(hostPort, reach_->watch(host, port, std::move(l), std::move(owner)));
}

NetworkStatus::NetworkStatus(eng::Reachability* reach, eng::Trace& trace, std::string watchedHost)
    : watches_(reach), watched_(std::move(watchedHost)) {
  if (!watches_.supported()) trace.console("Network reachability not supported on this platform.");
  init();
}

void NetworkStatus::init(const std::string& host) {
  // stop() works on url, so it has to run before url takes the new host. For an unchanged host
  // listen replaces the listener itself.
  if (!url.empty() && url != (host.empty() ? watched_ : host)) stop();
  url = host.empty() ? watched_ : host;
  watches_.listen(url, [this](const eng::ReachEvent& e) { onEvent(e); }, lifeToken());
}

void NetworkStatus::stop() { watches_.stop(url); }

bool NetworkStatus::isOn() const { return status && (status->isReachable || status->isReachableViaCellular); }

Ping::Ping(eng::Reachability* reach, eng::Trace& trace, NoticeBoard* inf, const Labels& labels, std::string checkHost,
           std::string pingHost)
    : checks_(reach), pings_(reach), trace_(trace), inf_(inf), labels_(labels), checkHost_(std::move(checkHost)),
      pingHost_(std::move(pingHost)) {}

void Ping::onCheckEvent(const eng::ReachEvent& e) {
  if (inf_) inf_->say(getLabel(labels_, e.isReachable || e.isReachableViaCellular ? "connectionOK" : "noConnection"));
}

void Ping::check() {
  if (!checks_.supported()) {
    trace_.console("Network reachability not supported.");
    return;
  }
  checks_.listen(checkHost_, [this](const eng::ReachEvent& e) { onCheckEvent(e); }, lifeToken());
}

void Ping::ping(std::function<void(bool)> callback) {
  if (!pings_.supported()) {
    trace_.console("Network reachability not supported.");
    return;
  }
  // pings_ is separate from checks_, so ping and check can watch the same host without replacing
  // each other's listener. A second ping replaces the first callback.
  pings_.listen(
      pingHost_,
      [cb = std::move(callback)](const eng::ReachEvent& e) {
        if (cb) cb(e.isReachable || e.isReachableViaCellular);
      },
      lifeToken());
}

}  // namespace app
