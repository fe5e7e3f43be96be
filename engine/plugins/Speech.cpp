/*
 * Times one utterance at a time: speak() cancels the pending end timer before starting another, so
 * speaking_ and end_ describe the latest text.
 */
#include "engine/plugins/Speech.h"

#include <algorithm>

#include "engine/core/Trace.h"

namespace eng {

namespace {

// Counts UTF-8 code points by skipping continuation bytes (10xxxxxx).
size_t letters(const std::string& text) {
  size_t n = 0;
  for (unsigned char c : text) n += (c & 0xC0) != 0x80;
  return n;
}

}  // namespace

void Speech::speak(const std::string& text, const nlohmann::json& options, std::function<void()> onDone) {
  end_.cancel();
  speaking_ = true;
  trace_.emit("speech", {{"text", text}, {"options", options}});
  // Ten letters take 700 ms; five would take 350 and get 500.
  double ms = std::max(kMinMs, kMsPerLetter * double(letters(text)));
  end_ = timers_.after(ms, [this, onDone = std::move(onDone)] {
    speaking_ = false;
    trace_.emit("speech", {{"action", "done"}});
    if (onDone) onDone();
  });
}

void Speech::stop() {
  end_.cancel();
  if (!speaking_) return;
  speaking_ = false;
  trace_.emit("speech", {{"action", "stop"}});
}

}  // namespace eng
