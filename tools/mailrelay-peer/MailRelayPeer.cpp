/*
 * Checks JSON messages posted to it, stores the accepted ones and answers in plain text. The
 * server runs handle on a connection thread; handle takes the reply from answer and then applies
 * the delay. mutex_ guards the reply text, the delay, the seen ids and the stored mails, while
 * proofWord_ is const and read without it.
 */
#include "tools/mailrelay-peer/MailRelayPeer.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cctype>
#include <thread>

namespace peers {

namespace {

Reply textReply(int status, const std::string& text) { return Reply{status, text, "text/plain; charset=utf-8"}; }

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// contains must come first, because indexing a const JSON object with a missing key is undefined.
bool isText(const nlohmann::json& j, const char* key) { return j.contains(key) && j[key].is_string(); }

}  // namespace

MailRelayPeer::MailRelayPeer(std::string proofWord)
    : proofWord_(std::move(proofWord)), server_([this](const Request& r) { return handle(r); }) {
  server_.addInspector("mails", [this] {
    auto all = nlohmann::json::array();
    for (const auto& m : mails()) {
      nlohmann::json j = {{"path", m.path}, {"opid", m.opid}};
      if (m.path == "/m.php") {
        j["messageHeader"] = m.subject;
        j["messageBody"] = m.body;
      } else {
        j["data"] = m.data;
      }
      all.push_back(j);
    }
    return all;
  });
}

// Joins the connection threads before the members they use are destroyed.
MailRelayPeer::~MailRelayPeer() { server_.stop(); }

bool MailRelayPeer::start(int port) { return server_.start(port); }

void MailRelayPeer::stop() { server_.stop(); }

void MailRelayPeer::setSuccessReply(std::string text) {
  std::lock_guard<std::mutex> lock(mutex_);
  successReply_ = std::move(text);
}

void MailRelayPeer::setReplyDelay(std::chrono::milliseconds delay) {
  std::lock_guard<std::mutex> lock(mutex_);
  delay_ = delay;
}

std::vector<Mail> MailRelayPeer::mails() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return mails_;
}

std::string MailRelayPeer::md5Hex(const std::string& text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  EVP_Digest(text.data(), text.size(), digest, &len, EVP_md5(), nullptr);
  static const char* hex = "0123456789abcdef";
  std::string out;
  // High half first, so byte 10 becomes "0a"; the 16 digest bytes give 32 characters.
  for (unsigned int i = 0; i < len; ++i) {
    out += hex[digest[i] >> 4];
    out += hex[digest[i] & 15];
  }
  return out;
}

Reply MailRelayPeer::handle(const Request& r) {
  Reply reply = answer(r);
  std::chrono::milliseconds delay;
  {
    // The delay is copied so that the lock is free during the sleep; otherwise one slow answer
    // would block the others and mails().
    std::lock_guard<std::mutex> lock(mutex_);
    delay = delay_;
  }
  // Each connection has its own thread: a slow answer holds only its own.
  if (delay.count() > 0) std::this_thread::sleep_for(delay);
  return reply;
}

Reply MailRelayPeer::answer(const Request& r) {
  if (r.method != "POST") return textReply(405, "Method not allowed");
  // Parsing without exceptions lets bad JSON reach the 400 below instead of the server's 500.
  nlohmann::json msg = nlohmann::json::parse(r.body, nullptr, false);
  if (msg.is_discarded() || !msg.is_object() || !isText(msg, "opid") || !isText(msg, "hash"))
    return textReply(400, "Bad request");
  const bool isMail = r.path == "/m.php";
  if (isMail && (!isText(msg, "messageHeader") || !isText(msg, "messageBody"))) return textReply(400, "Bad request");
  if (!isMail && !msg.contains("data")) return textReply(400, "Bad request");

  const std::string opid = msg["opid"];
  if (opid.empty()) return textReply(400, "Bad request");
  // The received hash is lowered first, so upper-case hex matches too. This check precedes the
  // insert below, so a message with a wrong hash does not use up its opid.
  if (lower(msg["hash"].get<std::string>()) != md5Hex(opid + proofWord_)) return textReply(403, "Wrong hash");

  std::lock_guard<std::mutex> lock(mutex_);
  // A one-time id is good for one message only.
  if (!seenOpids_.insert(opid).second) return textReply(409, "Repeated opid");
  Mail m;
  m.path = r.path;
  m.opid = opid;
  if (isMail) {
    m.subject = msg["messageHeader"];
    m.body = msg["messageBody"];
  } else {
    m.data = msg["data"];
  }
  mails_.push_back(std::move(m));
  return textReply(200, successReply_);
}

}  // namespace peers
