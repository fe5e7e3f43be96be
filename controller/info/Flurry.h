#pragma once
// The analytics client: starts the service with the deployment's key, reports
// the first installation or an ordinary launch, and sends the features' named
// events. In the simulator, or without a key, nothing is started or sent.
// Parameters that look like credentials never leave the device.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Trace.h"
#include "engine/fs/Fs.h"
#include "engine/plugins/Analytics.h"
#include "main/Value.h"

namespace app {

class Flurry : public eng::Tracked {
 public:
  static constexpr const char* kFirstRunFile = "first.json";

  // platformName: as the system reports it ("Android"); when empty the
  // fallback word is used. The key is handed to the plug-in only.
  Flurry(eng::Analytics& plugin, eng::Fs& fs, eng::Trace& trace, const std::string& analyticsKey,
         std::string platformName, bool isSimulator, std::string fallbackPlatform = "Device");

  // Sends "<platform>: <event>" with the parameters, credentials left out.
  bool add(const std::string& event, const Value& params = Value::object());
  // Texts that must never be sent (the current password and token): a
  // parameter holding one is left out. Asked at each send.
  void setSecrets(std::function<std::vector<std::string>()> secrets) { secrets_ = std::move(secrets); }
  bool started() const { return plugin_.isStarted() && !simulator_; }

 private:
  void checkFirstRun();
  Value clean(const Value& v, const std::vector<std::string>& secrets) const;

  eng::Analytics& plugin_;
  eng::Fs& fs_;
  eng::Trace& trace_;
  std::string platform_;
  bool simulator_;
  std::function<std::vector<std::string>()> secrets_;
};

}  // namespace app
