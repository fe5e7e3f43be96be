#pragma once
// The tours service's login check: POST <toursUrl>api/login with the tours
// account. The callback hears "logged" for a 2xx JSON reply without `errors`,
// and "error" for a refusal, an unreadable reply, a transport error, or when
// no password is stored (then nothing is sent). The console gets the reply's
// `type` and first `errors` entry only, never the reply or the password.
#include <functional>
#include <string>

#include "engine/core/Lifetime.h"
#include "engine/net/Http.h"

namespace app {
class RunContext;
}

namespace app::leisure {

// What a reply of the login says: logged only for a 2xx JSON record without
// `errors`; its `type` and first `errors` entry as the console may show them
// (cut to 200 bytes), empty when absent.
struct ToursReply {
  bool json = false;  // a JSON record at all
  bool logged = false;
  bool hasType = false;
  std::string type, firstError;
};
ToursReply judgeToursReply(int status, const std::string& body);

class LoginPinger : public eng::Tracked {
 public:
  using Callback = std::function<void(const std::string&)>;

  explicit LoginPinger(RunContext& app, Callback callback = nullptr);
  void ping();
  bool pending() const { return request_.active(); }

 private:
  void answer(const std::string& what);
  void replied(const eng::HttpReply& reply);

  RunContext& app_;
  Callback callback_;
  eng::Handle request_;
};

}  // namespace app::leisure
