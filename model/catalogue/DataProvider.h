#pragma once
// The food listing service's client: logs in with the deployment's account
// and fetches the listing. Results go only to the callback; the account
// never reaches the console.
#include <functional>
#include <string>

#include "engine/core/Lifetime.h"
#include "main/Value.h"

namespace app {

class RunContext;

class DataProvider : public eng::Tracked {
 public:
  using Done = std::function<void(const Value& data)>;
  // base: the service's base address (the setting foodListingUrl when empty).
  explicit DataProvider(RunContext& app, std::string base = "");

  // Posts the account to "login"; on any reply the listing follows, whatever it says.
  void login(Done done);
  // Posts to "listing"; `done` gets `data` of an "ok" reply.
  void getListing(Done done);

 private:
  RunContext& app_;
  std::string base_;
};

}  // namespace app
