#pragma once
// A loopback stand-in for the deployment's mail relay. It takes
//   POST m.php   {"messageHeader", "messageBody", "opid", "hash"}
// and, at any other path, the data messages {"data", "opid", "hash"}. The
// hash must be the lower-case MD5 hex of opid followed by the proof word; an
// opid is accepted once only. Accepted mails are kept (GET /__mails) and
// answered with the success text ("Message sent!" unless set), after the
// reply delay when one is set (a slow relay).
#include <chrono>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "tools/peer-common/LoopbackServer.h"

namespace peers {

struct Mail {
  std::string path;  // "/m.php" for mails, the address's path for data messages
  std::string subject;
  std::string body;
  nlohmann::json data;  // data messages only
  std::string opid;
};

class MailRelayPeer {
 public:
  static constexpr const char* kDefaultProofWord = "lvnt26";  // the application's default
  static constexpr const char* kDefaultSuccessReply = "Message sent!";

  explicit MailRelayPeer(std::string proofWord = kDefaultProofWord);
  ~MailRelayPeer();
  MailRelayPeer(const MailRelayPeer&) = delete;
  MailRelayPeer& operator=(const MailRelayPeer&) = delete;

  bool start(int port = 0);  // 127.0.0.1 only; false with error() when it cannot
  void stop();
  int port() const { return server_.port(); }
  std::string url() const { return server_.url(); }  // the relay's base address, ends with "/"
  const std::string& error() const { return server_.error(); }

  // The text answered for an accepted message (the booking forms expect "OK").
  void setSuccessReply(std::string text);
  // Every answer waits this long (real time); an accepted mail is kept first.
  void setReplyDelay(std::chrono::milliseconds delay);
  std::vector<Mail> mails() const;

  std::vector<Request> requests() const { return server_.requests(); }
  void clearRequests() { server_.clearRequests(); }
  bool waitForRequests(size_t n, std::chrono::milliseconds timeout = std::chrono::seconds(5)) const {
    return server_.waitForRequests(n, timeout);
  }
  bool setRecordFile(const std::string& path) { return server_.setRecordFile(path); }
  void setLogger(std::function<void(const std::string&)> logger) { server_.setLogger(std::move(logger)); }

  // Lower-case MD5 hex of the text.
  static std::string md5Hex(const std::string& text);

 private:
  Reply handle(const Request& r);
  Reply answer(const Request& r);

  const std::string proofWord_;
  mutable std::mutex mutex_;
  std::string successReply_ = kDefaultSuccessReply;
  std::chrono::milliseconds delay_{0};
  std::set<std::string> seenOpids_;
  std::vector<Mail> mails_;
  LoopbackServer server_;
};

}  // namespace peers
