#pragma once
// The analytics service, as a recorder: it starts only with an account key
// (never written anywhere) and then reports each event with its parameters
// to the trace as `analytics`. Without a key nothing is started or sent.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/anim/Timers.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Result.h"

namespace eng {

class Trace;

struct AnalyticsStart {
  std::string phase = "init";
  std::string provider;
};

class Analytics : public Tracked {
 public:
  Analytics(Trace& trace, Timers& timers) : trace_(trace), timers_(timers) {}

  // The listener hears "init" on the next loop turn once started.
  Result<void> init(const std::string& accountKey, std::function<void(const AnalyticsStart&)> listener = {},
                    std::weak_ptr<void> owner = {});
  bool isStarted() const { return started_; }
  // Sent only once started; answers whether it was.
  bool logEvent(const std::string& name, const nlohmann::json& params = nlohmann::json::object());

  std::string provider = "flurry";

 private:
  Trace& trace_;
  Timers& timers_;
  bool started_ = false;
};

}  // namespace eng
