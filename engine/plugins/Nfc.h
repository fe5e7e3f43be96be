#pragma once
// The NFC reader: start with a result, one tag listener at a time (a new one
// replaces the old), its removal. With a libnfc reader attached (desktop
// form) a background thread polls for ISO 14443-A tags and hands them to the
// event thread through a queue the loop polls; otherwise the harness presents
// tags (`nfc HEX`, `nfc-error "TEXT"`, `nfc-unavailable`). Trace: `nfc` with
// phase "start", "watch", "read" (and the code), "error", "stop".
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/Timers.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Result.h"

namespace eng {

class Trace;

struct NfcStart {
  bool isError = false;
  std::string errorMessage;
};

struct NfcTag {
  bool isError = false;
  std::string id;  // the identifier bytes
  std::string errorMessage;
  // Two upper-case hexadecimal digits per byte, in order, no separators.
  std::string code() const;
};

std::string hexUpper(std::string_view bytes);
// "04 0a:ff" and "040AFF" both read as the three bytes; anything else is an error.
Result<std::string> bytesFromHex(std::string_view hex);

class Nfc : public Tracked {
 public:
  enum class Mode { Desktop, Scripted };
  Nfc(Trace& trace, Timers& timers, Mode mode);
  ~Nfc() override;

  // Starts the reader; the result comes on the next loop turn.
  void start(std::function<void(const NfcStart&)> onResult, std::weak_ptr<void> owner = {});
  bool isStarted() const { return started_; }
  bool hasHardwareReader() const { return static_cast<bool>(device_); }

  // Sets the one tag listener (replacing any other). Dropping the handle, or
  // the owner dying, removes it; a handle of a replaced listener does nothing.
  Handle setTagListener(std::function<void(const NfcTag&)> fn, std::weak_ptr<void> owner = {});
  void removeTagListener();
  bool isWatching() const;

  // Scripted reader: a tag is read; the reader fails; the reader cannot start.
  Result<void> presentTag(std::string_view hex);
  Result<void> reportError(std::string text);
  void setUnavailable();

  // Delivers what the reader queued (also run on every frame).
  void poll();

 private:
  struct Device;
  struct Listener;
  void post(NfcTag tag);
  void deliver(const NfcTag& tag);

  Trace& trace_;
  Timers& timers_;
  Mode mode_;
  bool started_ = false;
  bool unavailable_ = false;
  std::shared_ptr<Device> device_;
  std::shared_ptr<Listener> listener_;
  std::vector<NfcTag> scripted_;
  Handle frame_;
};

}  // namespace eng
