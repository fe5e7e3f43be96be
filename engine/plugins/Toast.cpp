/*
 * Forwards each message and its duration to the trace, drawing nothing.
 */
#include "engine/plugins/Toast.h"

#include "engine/core/Trace.h"

namespace eng {

void Toast::show(const std::string& text, double durationMs) {
  trace_.emit("toast", {{"text", text}, {"duration", durationMs}});
}

}  // namespace eng
