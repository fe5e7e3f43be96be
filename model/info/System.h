#pragma once
// The device record: the platform's facts, read once when the run starts.
#include <string>

#include "engine/system/System.h"

namespace app {

struct System {
  std::string deviceID;
  std::string environment;   // "simulator" or "device"
  std::string model;
  std::string name;          // the device's own name
  std::string platformName;  // as the system reports it: "Android", "iOS"
  std::string targetAppStore;

  // The record of the platform's facts.
  static System fromFacts(const eng::PlatformFacts& facts);
  bool isSimulator() const { return environment == "simulator"; }
};

}  // namespace app
