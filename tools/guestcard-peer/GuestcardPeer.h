#pragma once
// A loopback stand-in for the Ливента guest-card service, serving accounts,
// companies, terminals, tariffs and cards from a JSON fixture (see demo.json
// for the shape). It speaks the service's protocol:
//   POST auth                    form email, password -> success, token | message
//   GET  process/companies       -> success, companies (with terminals), user
//   GET  process/tariffs/<id>    -> success, tariffs
//   POST process/visit           form tariff_id, terminal_id, [sum], qr_code | nfs_code
//   POST <base> (JSON)           {"par":{"action":"userList","token":..}} -> {"d": "<json text>"}
// process/* checks the x-access-token header: absent or empty answers
// "Token missed", unknown "Неверный токен". Every request is recorded; the
// accepted visits are served at GET /__visits as well.
//
//   peers::GuestcardPeer peer(fixture);
//   ASSERT_TRUE(peer.start()) << peer.error();
//   settings.workUrl = peer.url();   // "http://127.0.0.1:PORT/"
#include <chrono>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "tools/peer-common/LoopbackServer.h"

namespace peers {

class GuestcardPeer {
 public:
  // The fixture must pass checkFixture; a bad one makes start() fail.
  explicit GuestcardPeer(nlohmann::json fixture);
  ~GuestcardPeer();
  GuestcardPeer(const GuestcardPeer&) = delete;
  GuestcardPeer& operator=(const GuestcardPeer&) = delete;

  // Reads and checks a fixture file; nothing, with the reason in error, when unusable.
  static std::optional<nlohmann::json> readFixture(const std::string& path, std::string& error);
  // The empty text when the fixture is usable, else what is wrong with it.
  static std::string checkFixture(const nlohmann::json& fixture);
  // The demo fixture shipped beside the peer.
  static std::string demoFixturePath();

  bool start(int port = 0);  // 127.0.0.1 only; false with error() when it cannot
  void stop();
  int port() const { return server_.port(); }
  std::string url() const { return server_.url(); }
  const std::string& error() const;

  std::vector<Request> requests() const { return server_.requests(); }
  std::vector<Request> requests(const std::string& method, const std::string& path) const {
    return server_.requests(method, path);
  }
  void clearRequests() { server_.clearRequests(); }
  bool waitForRequests(size_t n, std::chrono::milliseconds timeout = std::chrono::seconds(5)) const {
    return server_.waitForRequests(n, timeout);
  }
  bool setRecordFile(const std::string& path) { return server_.setRecordFile(path); }
  void setLogger(std::function<void(const std::string&)> logger) { server_.setLogger(std::move(logger)); }

  // The visits the service accepted, oldest first.
  std::vector<nlohmann::json> visits() const;
  // Marks the device of an account as stolen: its userList answers "fail".
  void setDeviceBlocked(const std::string& email, bool blocked);

 private:
  struct State;
  Reply handle(const Request& r);

  std::unique_ptr<State> state_;
  std::string fixtureError_;
  LoopbackServer server_;
};

}  // namespace peers
