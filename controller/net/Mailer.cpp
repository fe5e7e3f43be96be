/*
 * Signs JSON messages, posts them to the mail relay and keeps track of the requests in flight.
 * Mailer and ServerConnect each build a message and pass it to RelaySender::post, which draws a
 * fresh id, hashes it with the proof word and registers the request under a number before sending.
 * The reply callback uses that number to drop its own entry, then hands the text on unchanged for
 * the caller to judge.
 */
#include "controller/net/Mailer.h"

#include <utility>

#include "engine/data/Crypto.h"
#include "engine/data/Random.h"

namespace app {

std::string cryptoMe(const std::string& text) { return eng::md5Hex(text); }

std::optional<std::string> makeOpid() { return makeOpid(eng::secureRandomBytes); }

std::optional<std::string> makeOpid(const RandomBytes& random) {
  std::string alphabet = "abcdefghijklmnopqrstuvwxyz0123456789";
  // Fisher-Yates over secure bytes; rejection keeps each pick unbiased.
  for (size_t i = alphabet.size() - 1; i > 0; --i) {
    // For i = 35 the limit is 256 - 256 % 36 = 252, so bytes 252 to 255 are drawn again; they
    // would favour the picks 0 to 3.
    const unsigned limit = 256 - 256 % static_cast<unsigned>(i + 1);
    unsigned b;
    do {
      std::string r = random(1);
      if (r.empty()) return std::nullopt;
      b = static_cast<unsigned char>(r[0]);
    } while (b >= limit);
    std::swap(alphabet[i], alphabet[b % (i + 1)]);
  }
  // The shuffle only reorders 36 different characters, so the first 32 cannot repeat one.
  return alphabet.substr(0, 32);
}

void RelaySender::post(const std::string& url, Value message, Done done, std::weak_ptr<void> owner) {
  if (proof_.empty()) {
    trace_.console("@ mail: no proof word is configured (mailProofWord); nothing sent");
    if (done) done(kNotSent);
    return;
  }
  auto id_ = random_ ? makeOpid(random_) : makeOpid();
  if (!id_) {
    trace_.console("@ mail: the secure random source failed; nothing sent");
    if (done) done(kNotSent);
    return;
  }
  const std::string opid = *id_;
  message["opid"] = opid;
  message["hash"] = cryptoMe(opid + proof_);
  eng::HttpRequest req;
  req.method = "POST";
  req.url = url;
  req.headers = {{"Content-Type", "application/json"}};
  req.body = dumpJson(message);
  const unsigned id = next_++;
  // A default weak_ptr also counts as expired, so this flag tells "no owner given" from "owner
  // gone".
  const bool bound = eng::boundToOwner(owner);
  // The entry must exist before the request starts, because a reply may arrive inside the call and
  // look for it.
  pending_.emplace(id, eng::Handle());
  auto h = http_.request(
      std::move(req),
      [this, id, bound, owner, done = std::move(done)](const eng::HttpReply& reply) {
        if (auto it = pending_.find(id); it != pending_.end()) {
          it->second.detach();  // finished: nothing left to cancel
          pending_.erase(it);
        }
        if (bound && owner.expired()) return;
        if (reply.isError) {
          trace_.console(kNetworkError);
          if (done) done(kNetworkError);
          return;
        }
        if (done) done(reply.body);
      },
      {});
  // A reply delivered at once has already removed its entry.
  if (auto it = pending_.find(id); it != pending_.end()) it->second = std::move(h);
  else h.detach();
}

void Mailer::sendMail(const std::string& subject, const std::string& htmlBody, RelaySender::Done done,
                      std::weak_ptr<void> owner) {
  Value msg = Value::object();
  msg["messageHeader"] = subject;
  msg["messageBody"] = htmlBody;
  sender_.post(url_, std::move(msg), std::move(done), std::move(owner));
}

void Mailer::retarget(std::string relayUrl, std::string proofWord) {
  url_ = std::move(relayUrl) + kEndpoint;
  sender_.setProofWord(std::move(proofWord));
}

void ServerConnect::send(const Value& data) {
  Value msg = Value::object();
  msg["data"] = data;
  // The callback and owner are copied, not moved, so that send can run again.
  sender_.post(url_, std::move(msg), done_, owner_);
}

bool relayAccepted(const std::string& reply) {
  static const std::string sent = "Message sent!";
  if (reply == "OK") return true;
  // The size test comes first, since the subtraction would wrap around for a reply shorter than
  // the ending.
  return reply.size() >= sent.size() && reply.compare(reply.size() - sent.size(), sent.size(), sent) == 0;
}

}  // namespace app
