#pragma once
// A loopback stand-in for the three food services, each under its own path:
//   listing/  the food listing service: POST login (email, password), listing
//   client/listing  a client's food listing: POST parent=<uid> or nothing
//   order/    the ordering service: POST login, registration (login,
//             password), orders, get_entity (uid), order_create
//             (multipart: paymentID and the file "image"), logout
// Replies are {type, data, errors}. The ordering service refuses an unknown
// device with errors.password ["Неверный логин или пароль."] and a second
// login with errors ["Вход уже выполнен."]. Data come from a JSON fixture.
//
// As the services do, a login opens a session whose token comes back as a
// cookie ("listing_session", "order_session", each on its own service's
// path); the listing and every ordering call but login and registration
// answer only a live token; logout ends only the token it carries. A login of
// a device whose session is still open answers "Вход уже выполнен." with
// that session's token. An order without its picture is refused.
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "tools/peer-common/LoopbackServer.h"

namespace peers {

// One part of a multipart/form-data body.
struct FormPart {
  std::string name, fileName, contentType, bytes;
};
// The parts of a body under the boundary of its Content-Type; nothing when malformed.
std::optional<std::vector<FormPart>> parseMultipart(const std::string& contentType, const std::string& body);

struct FoodOrder {
  std::string paymentId;
  FormPart image;
};

class FoodServicePeer {
 public:
  explicit FoodServicePeer(std::string fixtureFile = defaultFixture());
  ~FoodServicePeer();
  FoodServicePeer(const FoodServicePeer&) = delete;
  FoodServicePeer& operator=(const FoodServicePeer&) = delete;

  static std::string defaultFixture();
  bool start(int port = 0);
  void stop();
  int port() const { return server_.port(); }
  std::string url() const { return server_.url(); }
  std::string listingUrl() const { return url() + "listing/"; }
  std::string clientListingUrl() const { return url() + "client/listing"; }
  std::string orderUrl() const { return url() + "order/"; }
  const std::string& error() const { return error_.empty() ? server_.error() : error_; }

  // The ordering service refuses every login, registered or not.
  void setRefuseLogins(bool on);
  // Marks a device as known (with an open session, when loggedIn).
  void addDevice(const std::string& login, bool loggedIn = false);
  // The number of open ordering sessions.
  size_t sessions() const;

  std::vector<std::string> registrations() const;
  std::vector<FoodOrder> orders() const;
  std::vector<Request> requests() const { return server_.requests(); }
  std::vector<Request> requests(const std::string& method, const std::string& path) const {
    return server_.requests(method, path);
  }
  void clearRequests() { server_.clearRequests(); }
  bool setRecordFile(const std::string& path) { return server_.setRecordFile(path); }
  void setLogger(std::function<void(const std::string&)> logger) { server_.setLogger(std::move(logger)); }

 private:
  Reply handle(const Request& r);
  Reply listing(const Request& r, const std::string& op);
  Reply ordering(const Request& r, const std::string& op);
  std::string newToken();

  nlohmann::json fixture_;
  std::string error_;
  mutable std::mutex mutex_;
  bool refuse_ = false;
  std::set<std::string> listingTokens_;
  std::map<std::string, std::string> devices_;   // login -> password
  std::map<std::string, std::string> sessions_;  // order token -> login
  unsigned long long nextToken_ = 0;
  std::vector<std::string> registrations_;
  std::vector<FoodOrder> orders_;
  LoopbackServer server_;
};

}  // namespace peers
