#include "engine/plugins/Speech.h"

#include "engine/core/Trace.h"

namespace eng {

void Speech::speak(const std::string& text, const nlohmann::json& options) {
  speaking_ = true;
  trace_.emit("speech", {{"text", text}, {"options", options}});
}

void Speech::stop() {
  if (!speaking_) return;
  speaking_ = false;
  trace_.emit("speech", {{"action", "stop"}});
}

}  // namespace eng
