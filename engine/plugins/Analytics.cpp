/*
 * Emits analytics events to the trace once init() has accepted a non-empty key; the key itself is
 * only tested, neither stored nor traced.
 */
#include "engine/plugins/Analytics.h"

#include "engine/core/Trace.h"

namespace eng {

Result<void> Analytics::init(const std::string& key, std::function<void(const AnalyticsStart&)> listener,
                             std::weak_ptr<void> owner) {
  if (key.empty()) return Error{"no analytics key is configured"};
  started_ = true;
  trace_.emit("analytics", {{"phase", "init"}, {"provider", provider}});
  if (listener) {
    bool bound = boundToOwner(owner);
    AnalyticsStart s{"init", provider};
    // The start record is captured by value, so a later change of provider does not alter it; the
    // owner is tested when the timer fires.
    timers_.after(0, [listener, owner, bound, s] {
      if (!(bound && owner.expired())) listener(s);
    }, lifeToken()).detach();
  }
  return okResult();
}

bool Analytics::logEvent(const std::string& name, const nlohmann::json& params) {
  if (!started_) return false;
  trace_.emit("analytics", {{"event", name}, {"params", params.is_null() ? nlohmann::json::object() : params}});
  return true;
}

}  // namespace eng
