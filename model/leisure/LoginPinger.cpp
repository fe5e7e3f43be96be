#include "model/leisure/LoginPinger.h"

#include "engine/host/Runtime.h"
#include "main/App.h"
#include "main/Utf8.h"
#include "model/leisure/ToursSettings.h"

namespace app::leisure {

namespace {

// What the console may show of a text from the service.
std::string shown(const Value& v) { return cutUtf8(v.is_string() ? v.get<std::string>() : dumpJson(v), 200); }

}  // namespace

LoginPinger::LoginPinger(App& app, Callback callback) : app_(app), callback_(std::move(callback)) {
  app_.console("LoginPinger OK");
}

void LoginPinger::answer(const std::string& what) {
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
  req.url = s.toursUrl + "api/login";
  req.headers = {{"Content-Type", "text/plain"},
                 {"Accept", "text/plain"},
                 {"Accept-Language", "ru-RU"},
                 {"Accept-Charset", "utf-8"}};
  req.body = dumpJson(Value{{"email", s.toursEmail}, {"password", *password}});
  request_ = app_.rt.http.request(
      std::move(req), [this](const eng::HttpReply& r) { replied(r); }, lifeToken());
}

void LoginPinger::replied(const eng::HttpReply& r) {
  request_.detach();
  if (r.isError) {
    app_.console("Network error!");
    return answer("error");
  }
  auto v = parseJson(r.body);
  if (!v || !v->is_object()) {
    app_.console("@ LoginPinger: the reply is no JSON record (status " + std::to_string(r.status) + ")");
    return answer("error");
  }
  const bool hasErrors = v->contains("errors");
  if (v->contains("type")) {
    const std::string type = shown((*v)["type"]);
    app_.console("type:" + type);
    const Value& errors = hasErrors ? (*v)["errors"] : Value();
    if (errors.is_array() && !errors.empty()) app_.console(type + ": " + shown(errors[0]));
  }
  const bool ok2xx = r.status >= 200 && r.status < 300;
  answer(ok2xx && !hasErrors ? "logged" : "error");
}

}  // namespace app::leisure
