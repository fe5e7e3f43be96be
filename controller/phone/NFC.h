#pragma once
// The NFC reader of the terminal, over the engine's reader plug-in. Started
// once at launch and then armed without a consumer, so tags are ignored until
// the card-reading layer watches; a good read or stop() ends the watch.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Lifetime.h"

namespace app {

class RunContext;

class NFC : public eng::Tracked {
 public:
  explicit NFC(RunContext& app);

  // Starts the plug-in. A failure calls onFailure(true); a success shows
  // "NFC подключен" and arms the reader with watch(nullptr).
  void init(std::function<void(bool isError)> onFailure);
  // Sets the tag listener. A good tag: "check", the listener is removed, then
  // cb(code). A bad read: "fail" and "Сбой сканирования"; the watch stays.
  // With no cb every tag is ignored without a sound.
  void watch(std::function<void(const std::string& code)> cb);
  // Removes the tag listener.
  void stop();

  bool isStarted() const { return started_; }
  // A consumer is waiting for a tag.
  bool hasConsumer() const { return static_cast<bool>(consumer_) && listener_.active(); }

 private:
  void onTag(bool isError, const std::string& code);

  RunContext& app_;
  bool started_ = false;
  std::function<void(const std::string&)> consumer_;
  eng::Handle listener_;
};

// The start-up's step for the reader: makes the reader and starts it (none on
// iOS); a failure writes a console line and shows "Включите NFC" as a failure.
[[nodiscard]] std::shared_ptr<NFC> makeNfc(RunContext& app);

}  // namespace app
