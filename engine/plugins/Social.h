#pragma once
// The social network, as a recorder: log in (with permissions), log out,
// requests to the network's interface and dialogs are reported to the trace
// as `share` (parameters that look like credentials are left out), and the
// listener hears the outcomes on the next loop turn: session "login" (or
// "loginFailed" without an application id), request replies ("{}" unless a
// failure was set up for the next one) and dialog replies.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/Timers.h"
#include "engine/core/Lifetime.h"

namespace eng {

class Trace;

struct SocialEvent {
  std::string type;   // "session", "request" or "dialog"
  std::string phase;  // session: "login", "loginFailed", "logout"
  bool isError = false;
  std::string response;  // request and dialog: the reply as JSON text
};

class Social : public Tracked {
 public:
  Social(Trace& trace, Timers& timers) : trace_(trace), timers_(timers) {}

  void login(const std::string& appId, std::function<void(const SocialEvent&)> listener,
             std::vector<std::string> permissions = {}, std::weak_ptr<void> owner = {});
  void logout();
  void request(const std::string& path, const std::string& method = "GET",
               const nlohmann::json& params = nlohmann::json::object());
  void showDialog(const std::string& kind, const nlohmann::json& params = nlohmann::json::object());

  // Test hook: the next request fails with this text.
  void failNextRequest(std::string why) { failNext_ = std::move(why); }
  bool isLoggedIn() const { return loggedIn_; }

 private:
  void tell(SocialEvent e);
  static nlohmann::json withoutSecrets(const nlohmann::json& params);

  Trace& trace_;
  Timers& timers_;
  std::function<void(const SocialEvent&)> listener_;
  std::weak_ptr<void> owner_;
  bool ownerBound_ = false;
  bool loggedIn_ = false;
  std::string failNext_;
};

}  // namespace eng
