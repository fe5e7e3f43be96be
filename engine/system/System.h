#pragma once
// Platform facts and opening addresses.
#include <filesystem>
#include <string>

#include "engine/core/Trace.h"

namespace eng {

struct PlatformFacts {
  std::string platform = "android";  // "android" or "ios" (--platform)
  bool isSimulator = false;          // runs as the device; the "simulator" setting makes it the simulator
  std::string appVersion = "1.0.0";
  std::string deviceId;              // 32 lower-case hex characters, stable per machine
  std::string model = "Simulator";
};

// Facts for this desktop: the platform chosen, the model from the machine,
// and the device id from deviceIdentifier().
PlatformFacts desktopFacts(const std::string& platform, const std::filesystem::path& sandboxRoot);

// A stable identifier that does not reveal the machine's own id: a keyed
// digest of /etc/machine-id, or a random id kept in <sandboxRoot>/keys/device-id
// where the machine has none.
std::string deviceIdentifier(const std::filesystem::path& sandboxRoot);

class System {
 public:
  System(Trace& trace, PlatformFacts facts);

  const PlatformFacts& facts() const { return facts_; }
  PlatformFacts& facts() { return facts_; }

  // Reports the address to the trace (`url`); with external opening on (the
  // window), also hands it to xdg-open, except "tel:" calls, which this
  // machine cannot place. Answers false for text that is not an address.
  bool openURL(const std::string& url);
  void setOpenExternally(bool on) { external_ = on; }
  bool opensExternally() const { return external_; }

 private:
  Trace& trace_;
  PlatformFacts facts_;
  bool external_ = false;
};

// "scheme:rest" with a scheme of letters, digits, "+", "-", "." (first a letter).
bool looksLikeUrl(const std::string& url);

}  // namespace eng
