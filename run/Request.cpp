/*
 * Sends the run's form posts, JSON posts and downloads through the runtime's HTTP, and makes its
 * mail sender on first use. Requests are detached and carry the run's life token, so no caller has
 * to hold a handle for the reply to arrive. The overloads with an owner wrap the callbacks and
 * pass on to the plain ones. doRequest tests the network first and meets failure with a notice or
 * the veil; RequestString sends straight away and reports errors through the reply callback.
 */
#include "run/Request.h"

#include "controller/net/Mailer.h"
#include "engine/host/Runtime.h"
#include "engine/net/Http.h"
#include "run/App.h"
#include "main/Encoding.h"
#include "main/Records.h"
#include "main/Utf8.h"

namespace app {

std::string kk() { return ""; }

std::string formBody(const Value& record) {
  // Only an object has names to send: null, a list or a number gives an empty form. {"a": 1, "b":
  // 2} becomes a=1&b=2, the "&" going in only once something is written.
  if (!record.is_object()) return "";
  std::string out;
  for (auto& [name, v] : record.items()) {
    if (!out.empty()) out += '&';
    out += name + "=" + urlEncode(toText(v));
  }
  return out;
}

eng::Result<void> isOnline(App& app, const std::string& host) {
  auto [h, port] = eng::splitHostPort(host.empty() ? app.settings.onlineTestHost : host, 80);
  return app.rt.http.probe(h, port, app.settings.onlineTestTimeoutMs);
}

void doRequest(App& app, const std::string& path, const Value& body, const std::string& method, ReplyFn done,
               std::function<void()> failed) {
  app.console("@ doRequest: " + path);
  // A text body goes out as it stands, so its caller must have encoded it already, as loginAgain
  // in run/Startup.cpp does.
  std::string form = body.is_string() ? body.get<std::string>() : formBody(body);
  if (!isOnline(app)) {
    if (app.Inf) app.Inf->say("Включите интернет", "critic");
    // This runs before doRequest returns, so a caller must have its own state ready before the
    // call.
    if (failed) failed();
    return;
  }
  eng::HttpRequest req;
  req.method = method.empty() ? "POST" : method;
  req.url = app.settings.workUrl + path + kk();
  req.headers = {{"Accept", "*/*"},
                 {"Cache-Control", "no-cache"},
                 {"Content-Type", "application/x-www-form-urlencoded"},
                 {"x-access-token", app.terminal->userToken}};
  req.body = std::move(form);
  App* a = &app;
  // The run outlives every request it sends; the reply is bound to its token.
  app.rt.http
      .request(
          std::move(req),
          [a, done = std::move(done), failed = std::move(failed)](const eng::HttpReply& r) {
            if (r.isError) {
              a->console("Network error: " + r.errorText);
              // The veil goes up before `failed` runs: loginAgain asks there whether it is on, to
              // choose between a retry and opening offline.
              if (a->blockScreen) a->blockScreen->noConnectScreen();
              if (failed) failed();
              return;
            }
            if (done) done(r.body);
          },
          app.lifeToken())
      .detach();
}

void doRequest(App& app, const eng::Tracked& owner, const std::string& path, const Value& body,
               const std::string& method, ReplyFn done, std::function<void()> failed) {
  // An empty callback stays unwrapped, so the later `if (done)` and `if (failed)` tests still see
  // it as empty.
  if (done) done = eng::whileAlive(owner, std::move(done));
  if (failed) failed = eng::whileAlive(owner, std::move(failed));
  doRequest(app, path, body, method, std::move(done), std::move(failed));
}

void RequestString(App& app, const eng::Tracked& owner, const std::string& address, const std::string& body,
                   ReplyFn done) {
  if (done) done = eng::whileAlive(owner, std::move(done));
  RequestString(app, address, body, std::move(done));
}

void RequestString(App& app, const std::string& address, const std::string& body, ReplyFn done) {
  app.console("@ RequestString: " + address);
  eng::HttpRequest req;
  req.method = "POST";
  req.url = address + kk();
  req.headers = {{"Content-Type", "application/json; charset=utf-8"}, {"Accept-Language", "ru_RU"}};
  req.body = body;
  App* a = &app;
  app.rt.http
      .request(
          std::move(req),
          [a, done = std::move(done)](const eng::HttpReply& r) {
            if (r.isError) {
              a->console("Network error: " + r.errorText);
              if (done) done(r.errorText);
              return;
            }
            // Replies can carry tokens or personal data: only their start is
            // logged, with secrets masked.
            a->console("RESPONSE: " + cutUtf8(maskSecrets(r.body), 200));
            // The caller gets the whole reply, unmasked; the cut applies to the console line
            // alone.
            if (done) done(r.body);
          },
          app.lifeToken())
      .detach();
}

Download httpDownloader(App& app) {
  return eng::live(&app, [](App& a, const std::string& url, const std::filesystem::path& dest,
                            std::function<void(bool ok, const std::string& error)> done) {
    a.rt.http
        .download(
            url, dest, [](int64_t, int64_t) {},
            [done = std::move(done)](const eng::HttpReply& r) {
              if (!done) return;
              // A bad status may come without an error text; a 404 is then reported as "status
              // 404".
              if (r.isError)
                done(false, r.errorText.empty() ? "status " + std::to_string(r.status) : r.errorText);
              else
                done(true, "");
            },
            a.lifeToken())
        .detach();
  });
}

void loadUrl(App& app, const std::string& address, std::function<void(const std::string&)> callback) {
  loadUrl(app.env, app.download, address, std::move(callback));
}

Mailer& runMailer(App& app) {
  const Settings& s = app.settings;
  // One sender serves the whole run: later calls only retarget it, since replacing the object
  // would end the mails it still has in flight. The reference holds until ~App resets the mailer.
  if (!app.mailer)
    app.mailer = std::make_unique<Mailer>(app.rt.http, app.rt.trace, s.mailRelayUrl, s.mailProofWord);
  else
    app.mailer->retarget(s.mailRelayUrl, s.mailProofWord);
  return *app.mailer;
}

}  // namespace app
