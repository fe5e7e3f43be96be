#pragma once
// The transport of the guest-card terminal: one form request with the access
// token after an online test, the online test itself, and a plain JSON post.
#include <functional>
#include <string>

#include "engine/core/Lifetime.h"
#include "engine/core/Result.h"
#include "controller/file/Files.h"
#include "main/Value.h"

namespace app {

class App;
class Mailer;

using ReplyFn = std::function<void(const std::string& reply)>;

// The suffix appended to every request address (empty).
std::string kk();

// A record as a form text: name=value pairs joined by "&", values urlEncoded.
std::string formBody(const Value& record);

// Sends `path` under workUrl after an online test. `done` gets the reply text
// whatever the HTTP status. Offline: the failure notice "Включите интернет",
// nothing sent. Transport error: the no-connection veil. Either way `failed`
// (when given) is called once afterwards, so a caller can lift its own veil.
void doRequest(App& app, const std::string& path, const Value& body, const std::string& method = "POST",
               ReplyFn done = nullptr, std::function<void()> failed = nullptr);

// The same, with `done` and `failed` bound to `owner` (a screen or layer):
// once it has gone they are dropped, while the request, its notices and its
// veil stay the run's.
void doRequest(App& app, const eng::Tracked& owner, const std::string& path, const Value& body,
               const std::string& method = "POST", ReplyFn done = nullptr, std::function<void()> failed = nullptr);

// A TCP connect to the online-test host (onlineTestHost when empty), bounded
// by onlineTestTimeoutMs. Blocks by design so callers keep their order.
eng::Result<void> isOnline(App& app, const std::string& host = "");

// One POST of a JSON text; `done` gets the reply text, or the error text after
// a transport error.
void RequestString(App& app, const std::string& address, const std::string& body, ReplyFn done = nullptr);
// The same, with `done` bound to `owner`: dropped once the owner has gone.
void RequestString(App& app, const eng::Tracked& owner, const std::string& address, const std::string& body,
                   ReplyFn done);

// The run's mail sender, aimed at the relay and proof word the settings give
// now. A mail sent through it completes whatever screen the user goes to; a
// reply callback checks for itself that its screen is still there.
Mailer& runMailer(App& app);

// The run's downloader on its HTTP: a GET into the destination, reported once
// (a non-2xx status is a failure); nothing is reported once the run is gone.
Download httpDownloader(App& app);
// loadUrl on the run's downloader.
void loadUrl(App& app, const std::string& address, std::function<void(const std::string&)> callback);

}  // namespace app
