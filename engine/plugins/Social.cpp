/*
 * Sends every outcome along one private path: the public calls record to the trace, then tell()
 * queues the event on the timers, so the listener runs on a later turn and not inside the call.
 * Listener and owner are looked up when the timer fires, so an event still waiting goes to
 * whichever listener a later login() set.
 */
#include "engine/plugins/Social.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Trace.h"

namespace eng {

nlohmann::json Social::withoutSecrets(const nlohmann::json& params) {
  if (!params.is_object()) return params;
  nlohmann::json out = nlohmann::json::object();
  for (auto& [k, v] : params.items()) {
    std::string l = k;
    std::transform(l.begin(), l.end(), l.begin(), [](unsigned char c) { return std::tolower(c); });
    if (l.find("token") != std::string::npos || l.find("password") != std::string::npos ||
        l.find("secret") != std::string::npos)
      continue;
    out[k] = v;
  }
  return out;
}

void Social::tell(SocialEvent e) {
  timers_.after(0, [this, e] {
    // ownerBound_ is needed because a weak_ptr that was never set also counts as expired.
    if (!listener_ || (ownerBound_ && owner_.expired())) return;
    // The copy keeps the callable alive if it calls login() and replaces listener_ while running.
    auto l = listener_;
    l(e);
  }, lifeToken()).detach();
}

void Social::login(const std::string& appId, std::function<void(const SocialEvent&)> listener,
                   std::vector<std::string> permissions, std::weak_ptr<void> owner) {
  listener_ = std::move(listener);
  ownerBound_ = boundToOwner(owner);
  owner_ = std::move(owner);
  trace_.emit("share", {{"action", "login"}, {"permissions", permissions}});
  loggedIn_ = !appId.empty();
  tell({"session", loggedIn_ ? "login" : "loginFailed", !loggedIn_, {}});
}

void Social::logout() {
  loggedIn_ = false;
  trace_.emit("share", {{"action", "logout"}});
  tell({"session", "logout", false, {}});
}

void Social::request(const std::string& path, const std::string& method, const nlohmann::json& params) {
  trace_.emit("share", {{"action", "request"}, {"path", path}, {"method", method}, {"params", withoutSecrets(params)}});
  // A staged failure is tested before the login state, and the exchange empties it, so it answers
  // one request.
  if (!failNext_.empty()) {
    tell({"request", {}, true, nlohmann::json{{"error", std::exchange(failNext_, {})}}.dump()});
    return;
  }
  if (!loggedIn_) {
    tell({"request", {}, true, R"({"error":"not logged in"})"});
    return;
  }
  tell({"request", {}, false, "{}"});
}

void Social::showDialog(const std::string& kind, const nlohmann::json& params) {
  trace_.emit("share", {{"action", "dialog"}, {"kind", kind}, {"params", withoutSecrets(params)}});
  tell({"dialog", {}, false, "{}"});
}

}  // namespace eng
