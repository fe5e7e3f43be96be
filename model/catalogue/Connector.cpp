#include "model/catalogue/Connector.h"

#include "controller/net/Mailer.h"
#include "engine/data/Crypto.h"
#include "engine/host/Runtime.h"
#include "main/RunContext.h"
#include "main/Records.h"
#include "main/Utf8.h"
#include "model/catalogue/BoundedJson.h"

namespace app {

// Accepts 1 to 64 ASCII letters, digits, "_" and "-"; "a.png" fails for its dot and "x/y" for its
// slash.
bool plainPictureId(const std::string& id) {
  if (id.empty() || id.size() > 64) return false;
  for (char c : id)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-'))
      return false;
  return true;
}

std::optional<std::string> parsePicReply(const std::string& text) {
  auto v = parseBoundedJson(text);
  if (!v || !v->is_object()) return std::nullopt;
  auto st = v->find("status");
  if (st == v->end() || !st->is_object()) return std::nullopt;
  auto id = st->find("id");
  // A number is accepted too and turned into text; whether the characters fit is left to
  // plainPictureId.
  if (id == st->end() || !(id->is_string() || id->is_number())) return std::nullopt;
  return toText(*id);
}

Connector::Connector(RunContext& app, const std::string& base, std::string roleWord)
    : app_(app), url_(base + kEndpoint), word_(std::move(roleWord)) {}

std::string Connector::cryptoMe(const std::string& text) { return eng::md5Hex(text); }

std::optional<eng::HttpRequest> Connector::call(Value body) const {
  // Two separate random values: one goes into the body in single quotes, the other into the DH
  // header and, joined with the role word, into the hash in User-Agent. The word itself is not put
  // in the request.
  auto opid = makeOpid();
  auto dh = makeOpid();
  if (!opid || !dh) {
    app_.console("@ Connector: the secure random source failed; nothing sent");
    return std::nullopt;
  }
  body["opid"] = "'" + *opid + "'";
  std::string version = app_.rt.system.facts().appVersion;
  if (version.empty()) version = "1";
  eng::HttpRequest req;
  req.method = "POST";
  req.url = url_;
  req.headers = {{"DH", *dh},
                 {"User-Agent", cryptoMe(*dh + word_) + "/" + version},
                 {"Content-Type", "application/json"}};
  req.body = dumpJson(body);
  return req;
}

void Connector::uploadData(const Value& catalogue) {
  if (upload_.active()) {
    // Only the newest waiting catalogue is kept: if B and then C arrive while A is under way, B is
    // dropped and C follows A.
    next_ = catalogue;
    return;
  }
  sendData(catalogue);
}

void Connector::sendData(const Value& catalogue) {
  Value body = Value::object();
  body["method"] = "uploadFile";
  body["container"] = eng::base64Encode(dumpJson(catalogue));
  auto req = call(std::move(body));
  if (!req) return;
  upload_ = app_.rt.http.request(
      std::move(*req),
      [this](const eng::HttpReply& reply) {
        // Released first, because sendData below may put a new request into the same handle.
        upload_.detach();
        if (reply.isError)
          app_.console("Network error!");
        else
          app_.console("uploadData RESPONSE: status=" + std::to_string(reply.status) + ". ");
        // Reached after an error too: the failed catalogue is not sent again, but a waiting one
        // still goes out.
        if (next_) {
          Value newest = std::move(*next_);
          next_.reset();
          sendData(newest);
        }
      },
      lifeToken());
}

// The shared end of uploadPic's failures: lifts the screen block set there, tells the user, and
// calls `done` with nothing unless the owner it was bound to has gone.
void Connector::picFailed(const PicDone& done, bool bound, const std::weak_ptr<void>& owner) {
  if (app_.blockScreen) app_.blockScreen->unBlock();
  if (app_.Inf) app_.Inf->say(kPicFailed, "critic");
  if (done && !(bound && owner.expired())) done(std::nullopt);
}

void Connector::uploadPic(const std::string& fileName, PicDone done, std::weak_ptr<void> owner) {
  if (app_.blockScreen) app_.blockScreen->block();
  const bool bound = eng::boundToOwner(owner);
  auto bytes = app_.rt.fs.read(app_.rt.fs.path(fileName, eng::Dir::Documents));
  if (!bytes) {
    app_.console("File error: cannot read " + fileName);
    picFailed(done, bound, owner);
    return;
  }
  Value body = Value::object();
  body["method"] = "uploadPic";
  body["container"] = eng::base64Encode(*bytes);
  auto req = call(std::move(body));
  if (!req) {
    picFailed(done, bound, owner);
    return;
  }
  app_.rt.http
      .request(
          std::move(*req),
          [this, done = std::move(done), bound, owner](const eng::HttpReply& reply) {
            if (reply.isError) {
              app_.console("Network error!");
              picFailed(done, bound, owner);
              return;
            }
            app_.console(cutUtf8(maskSecrets(reply.body), 200));
            app_.console("uploadPic RESPONSE: status=" + std::to_string(reply.status) + ". ");
            auto id = parsePicReply(reply.body);
            if (reply.status < 200 || reply.status > 299 || !id || !plainPictureId(*id)) {
              app_.console("@ uploadPic: the server gave no usable picture id");
              picFailed(done, bound, owner);
              return;
            }
            if (app_.blockScreen) app_.blockScreen->unBlock();
            if (done && !(bound && owner.expired())) done(id);
          },
          lifeToken())
      .detach();
}

// The outcome is only logged; the caller is not told of it.
void Connector::delPic(const std::string& id) {
  Value body = Value::object();
  body["method"] = "delPic";
  body["id"] = id;
  auto req = call(std::move(body));
  if (!req) return;
  app_.rt.http
      .request(
          std::move(*req),
          [this](const eng::HttpReply& reply) {
            if (reply.isError)
              app_.console("Network error!");
            else
              app_.console("RESPONSE: status=" + std::to_string(reply.status) + ". ");
          },
          lifeToken())
      .detach();
}

}  // namespace app
