#include "model/leisure/LoginPinger.h"

#include "engine/host/Runtime.h"
#include "main/RunContext.h"
#include "main/Utf8.h"
#include "model/leisure/ToursSettings.h"

namespace app::leisure {

namespace {

// What the console may show of a text from the service.
std::string shown(const Value& v) { return cutUtf8(v.is_string() ? v.get<std::string>() : dumpJson(v), 200); }

}  // namespace

LoginPinger::LoginPinger(RunContext& app, Callback callback) : app_(app), callback_(std::move(callback)) {
  app_.console("LoginPinger OK");
}

void LoginPinger::answer(const std::string& what) {
  // Called through a copy, so the function outlives this pinger should it destroy it. For the same
  // reason answer() must stay the last step of its callers.
  if (auto cb = callback_) cb(what);
}

void LoginPinger::ping() {
  app_.console("ping!");
  const auto s = ToursSettings::from(app_.settings.raw);
  auto password = app_.rt.credentials ? app_.rt.credentials->load(s.toursEmail) : std::nullopt;
  if (!password || password->empty()) {
    app_.console("@ LoginPinger: no tours password is stored; nothing sent");
    answer("error");
    return;
  }
  eng::HttpRequest req;
  req.method = "POST";
  // toursUrl must end with a slash, since the path is appended as it stands.
  req.url = s.toursUrl + "api/login";
  req.headers = {{"Content-Type", "text/plain"},
                 {"Accept", "text/plain"},
                 {"Accept-Language", "ru-RU"},
                 {"Accept-Charset", "utf-8"}};
  req.body = dumpJson(Value{{"email", s.toursEmail}, {"password", *password}});
  // The lambda holds a bare this, so lifeToken() is passed along to tie the reply to this object's
  // life.
  request_ = app_.rt.http.request(
      std::move(req), [this](const eng::HttpReply& r) { replied(r); }, lifeToken());
}

ToursReply judgeToursReply(int status, const std::string& body) {
  ToursReply out;
  auto v = parseJson(body);
  if (!v || !v->is_object()) return out;
  out.json = true;
  // Presence alone counts: a 200 reply with an empty "errors" list is still not logged in.
  const bool hasErrors = v->contains("errors");
  if (v->contains("type")) {
    out.hasType = true;
    out.type = shown((*v)["type"]);
    // Both branches yield a temporary, which the const reference keeps alive to the end of the
    // block.
    const Value& errors = hasErrors ? (*v)["errors"] : Value();
    if (errors.is_array() && !errors.empty()) out.firstError = shown(errors[0]);
  }
  out.logged = status >= 200 && status < 300 && !hasErrors;
  return out;
}

void LoginPinger::replied(const eng::HttpReply& r) {
  // Must precede answer(): a callback that pings again stores its new request here, and a later
  // detach would let go of that one.
  request_.detach();
  if (r.isError) {
    app_.console("Network error!");
    return answer("error");
  }
  const auto reply = judgeToursReply(r.status, r.body);
  if (!reply.json) {
    app_.console("@ LoginPinger: the reply is no JSON record (status " + std::to_string(r.status) + ")");
    return answer("error");
  }
  if (reply.hasType) {
    app_.console("type:" + reply.type);
    if (!reply.firstError.empty()) app_.console(reply.type + ": " + reply.firstError);
  }
  answer(reply.logged ? "logged" : "error");
}

}  // namespace app::leisure
