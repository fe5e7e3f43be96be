#pragma once
// The ordering service's client, under an account made from the device
// identity (its first 32 characters, as login and as password): it logs in,
// registering the device once when the service does not know it, lists the
// account's orders, fetches an item, sends an order with a photo of its
// payment and logs out. The account never reaches the console.
#include <functional>
#include <string>

#include "engine/core/Lifetime.h"
#include "main/Value.h"

namespace app {

class RunContext;

class OrderConnector : public eng::Tracked {
 public:
  using Done = std::function<void(const Value& data)>;
  // base: the service's base address (the setting orderServiceUrl when empty).
  explicit OrderConnector(RunContext& app, std::string base = "");
  ~OrderConnector() override;

  // Ends in `done` with the account's orders; a refused device is registered
  // and logged in again, once.
  void login(Done done);
  void registration(Done done);
  void getOrders(Done done);
  // The activity indicator shows until the reply, whatever it is.
  void getItem(const std::string& id, Done done);
  // "paymentID" and the documents file as "image" (image/jpg), multipart.
  void submitOrder(const std::string& fileName, const std::string& paymentId);
  void logout(std::function<void()> done);

  const std::string& account() const { return account_; }

 private:
  void login(Done done, bool registered);
  void post(const std::string& path, const std::string& body,
            std::function<void(const std::string*)> onReply);
  void indicator(bool on);

  RunContext& app_;
  std::string base_;
  std::string account_;
  bool indicatorUp_ = false;
};

}  // namespace app
