#pragma once
// Clients of the deployment's mail relay: each message goes as JSON with a
// one-time id `opid` and its proof `hash` = MD5 hex of opid + proof word.
// Neither the proof word nor a message body is ever written to the trace.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Lifetime.h"
#include "engine/core/Trace.h"
#include "engine/net/Http.h"
#include "main/Value.h"

namespace app {

// MD5 of the text as 32 lower-case hexadecimal characters.
std::string cryptoMe(const std::string& text);
// `n` secure random bytes; empty when the source fails.
using RandomBytes = std::function<std::string(size_t n)>;
// 32 different characters of a-z0-9 from the secure random source, so an id
// never repeats (a relay may refuse a replayed one); nothing when the source fails.
std::optional<std::string> makeOpid(const RandomBytes& random);
std::optional<std::string> makeOpid();

// What the caller gets when the relay cannot be reached.
inline constexpr const char* kNetworkError = "Network error!";
// What the caller gets when nothing could be sent (no proof word, no secure
// random id); the console says which.
inline constexpr const char* kNotSent = "Mail not sent!";
// One deployment has one relay, and relays answer a sent mail either "OK" or
// a text ending in "Message sent!"; every other reply is a failure.
bool relayAccepted(const std::string& reply);

// Posts signed JSON messages and hands each reply text to its callback once.
// Requests still in flight are cancelled when the sender is destroyed. Its
// reply callbacks hold the sender, so it stays where it was made.
class RelaySender {
 public:
  using Done = std::function<void(const std::string&)>;

  RelaySender(eng::Http& http, eng::Trace& trace, std::string proofWord)
      : http_(http), trace_(trace), proof_(std::move(proofWord)) {}
  RelaySender(const RelaySender&) = delete;
  RelaySender& operator=(const RelaySender&) = delete;

  // Adds opid and hash to the message and posts it to the url. A reply for an
  // expired `owner` is dropped. Without a proof word or a secure random id
  // nothing is sent: `done` hears kNotSent at once.
  void post(const std::string& url, Value message, Done done, std::weak_ptr<void> owner = {});
  size_t inFlight() const { return pending_.size(); }
  // Later posts prove themselves with this word; posts in flight keep theirs.
  void setProofWord(std::string word) { proof_ = std::move(word); }
  void setRandomSource(RandomBytes random) { random_ = std::move(random); }  // tests

 private:
  eng::Http& http_;
  eng::Trace& trace_;
  std::string proof_;
  RandomBytes random_;
  std::map<unsigned, eng::Handle> pending_;
  unsigned next_ = 0;
};

class Mailer {
 public:
  static constexpr const char* kEndpoint = "m.php";

  // relayUrl: the deployment's mailRelayUrl (ends with "/"); proofWord: the
  // word shared with the relay.
  Mailer(eng::Http& http, eng::Trace& trace, std::string relayUrl, std::string proofWord)
      : sender_(http, trace, std::move(proofWord)), url_(std::move(relayUrl) + kEndpoint) {}

  // {messageHeader, messageBody, opid, hash}; `done` gets the reply text
  // unchanged, or "Network error!" after a transport error.
  void sendMail(const std::string& subject, const std::string& htmlBody, RelaySender::Done done,
                std::weak_ptr<void> owner = {});
  const std::string& endpoint() const { return url_; }
  RelaySender& sender() { return sender_; }
  // Later mails go to this relay with this word; mails in flight are not touched.
  void retarget(std::string relayUrl, std::string proofWord);

 private:
  RelaySender sender_;
  std::string url_;
};

class ServerConnect {
 public:
  // Posts {data, opid, hash} to the address as given; `done` is called once per send.
  ServerConnect(eng::Http& http, eng::Trace& trace, std::string address, std::string proofWord,
                RelaySender::Done done, std::weak_ptr<void> owner = {})
      : sender_(http, trace, std::move(proofWord)), url_(std::move(address)), done_(std::move(done)),
        owner_(std::move(owner)) {}

  void send(const Value& data);
  RelaySender& sender() { return sender_; }

 private:
  RelaySender sender_;
  std::string url_;
  RelaySender::Done done_;
  std::weak_ptr<void> owner_;
};

}  // namespace app
