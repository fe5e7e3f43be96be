#include "model/catalogue/OrderConnector.h"

#include "engine/host/Runtime.h"
#include "engine/net/Multipart.h"
#include "main/RunContext.h"
#include "main/Encoding.h"
#include "main/Records.h"
#include "model/catalogue/CatalogueSettings.h"
#include "model/catalogue/FoodReply.h"

namespace app {

OrderConnector::OrderConnector(RunContext& app, std::string base)
    : app_(app), base_(std::move(base)), account_(app.rt.system.facts().deviceId.substr(0, 32)) {
  if (base_.empty()) base_ = CatalogueSettings::fromSettings(app.settings.raw).orderServiceUrl;
}

// Takes the indicator down if a `getItem` reply is still awaited when this object goes.
OrderConnector::~OrderConnector() { indicator(false); }

// Show and hide are sent only on a change, so this may be called in any state, as the destructor
// does.
void OrderConnector::indicator(bool on) {
  if (indicatorUp_ == on) return;
  indicatorUp_ = on;
  if (on)
    app_.rt.native.activity().show();
  else
    app_.rt.native.activity().hide();
}

// A reply text, or null after a transport error.
void OrderConnector::post(const std::string& path, const std::string& body,
                          std::function<void(const std::string*)> onReply) {
  eng::HttpRequest req{"POST", base_ + path, foodFormHeaders(), body};
  app_.rt.http
      .request(
          std::move(req),
          [onReply = std::move(onReply)](const eng::HttpReply& reply) {
            // The text belongs to the reply and is lent for this call only, so handlers parse it
            // at once and do not keep the pointer.
            onReply(reply.isError ? nullptr : &reply.body);
          },
          lifeToken())
      .detach();
}

void OrderConnector::login(Done done) { login(std::move(done), false); }

void OrderConnector::login(Done done, bool registered) {
  const std::string body = "login=" + urlEncode(account_) + "&password=" + urlEncode(account_);
  post("login", body, [this, done, registered](const std::string* text) {
    if (!text) {
      app_.console("Network error!");
      return;
    }
    auto r = parseFoodReply(*text);
    if (r && r->ok()) return getOrders(done);
    // Being logged in already counts as success. The texts are compared exactly, so any other
    // wording does not match.
    if (r && r->type == "error" && r->error == "Вход уже выполнен.") return getOrders(done);
    // One registration per login: a service that still refuses ends here.
    if (r && r->type == "error" && r->passwordError == "Неверный логин или пароль." && !registered)
      return registration(done);
    // Reached by an unreadable reply, by any other refusal, and by a refused password after
    // registration. The chain stops here without calling `done`.
    app_.console("\t\t3. else error.");
    if (r) printr(app_.rt.trace, Value{{"type", r->type}, {"errors", r->error.value_or("")}});
  });
}

// Registers with the same pair that `login` sends, so the login that follows can succeed. That
// login passes registered as true: refused, registered, refused again then ends in its last branch
// and does not come back here.
void OrderConnector::registration(Done done) {
  const std::string body = "login=" + urlEncode(account_) + "&password=" + urlEncode(account_);
  post("registration", body, [this, done](const std::string* text) {
    if (!text) {
      app_.console("\tNetwork error!");
      return;
    }
    auto r = parseFoodReply(*text);
    if (r) printr(app_.rt.trace, Value{{"type", r->type}, {"data", r->data}});
    if (r && r->ok()) {
      // `data` may be null or lack a uid, so both are checked before the lookup; the value is only
      // for the console.
      std::string uid = r->data.is_object() && r->data.contains("uid") ? toText(r->data["uid"]) : "";
      app_.console("\t\treg OK. uid=" + uid);
      login(done, true);
    } else if (r && r->type == "error") {
      app_.console("\treg error");
    }
  });
}

void OrderConnector::getOrders(Done done) {
  post("orders", "", [this, done](const std::string* text) {
    if (!text) {
      app_.console("Network error!");
      return;
    }
    auto r = parseFoodReply(*text);
    if (r && r->ok()) {
      if (done) done(r->data);
      return;
    }
    app_.console("@ getOrders: " + (r ? r->error.value_or("") : std::string("no reply")));
  });
}

void OrderConnector::getItem(const std::string& id, Done done) {
  indicator(true);
  post("get_entity", "uid=" + urlEncode(id), [this, done](const std::string* text) {
    // Lowered before the reply is examined, so that the error paths below do not leave it up.
    indicator(false);
    if (!text) {
      app_.console("Network error!");
      return;
    }
    auto r = parseFoodReply(*text);
    if (r && r->ok()) {
      if (done) done(r->data);
      return;
    }
    app_.console("@ getItem: " + (r ? r->error.value_or("") : std::string("no reply")));
  });
}

// An unreadable picture ends the order before any request is made. No callback tells the caller
// how the order went.
void OrderConnector::submitOrder(const std::string& fileName, const std::string& paymentId) {
  auto bytes = app_.rt.fs.read(app_.rt.fs.path(fileName, eng::Dir::Documents));
  if (!bytes) {
    app_.console("@ submitOrder: cannot read " + fileName);
    return;
  }
  eng::Multipart form;
  form.addField("paymentID", paymentId).addFile("image", fileName, "image/jpg", *bytes);
  // The header and the body must come from the same finished form, because the content type names
  // the boundary that separates the parts.
  eng::HttpRequest req{"POST", base_ + "order_create", {{"Content-Type", form.contentType()}}, form.body()};
  app_.rt.http
      .request(
          std::move(req),
          [this](const eng::HttpReply& reply) {
            if (reply.isError) {
              app_.console("Network error!");
              return;
            }
            auto r = parseFoodReply(reply.body);
            printr(app_.rt.trace, r ? Value{{"type", r->type}, {"data", r->data}} : Value(), "RESPONSE: ");
          },
          lifeToken())
      .detach();
}

// Any reply counts as logged out, whatever its text says; only a transport error keeps `done` from
// running.
void OrderConnector::logout(std::function<void()> done) {
  post("logout", "", [this, done](const std::string* text) {
    if (!text) {
      app_.console("\tNetwork error!");
      return;
    }
    app_.console("\tLogout OK");
    if (done) done();
  });
}

}  // namespace app
