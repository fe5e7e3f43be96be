/*
 * Copies the platform's facts into a plain record and derives the environment and store texts from
 * them.
 */
#include "model/info/System.h"

namespace app {

System System::fromFacts(const eng::PlatformFacts& f) {
  System s;
  s.deviceID = f.deviceId;
  s.environment = f.isSimulator ? "simulator" : "device";
  s.model = f.model;
  s.name = f.model;
  const bool ios = f.platform == "ios";
  // An unknown platform keeps its own text here, yet falls to "google" for the store below.
  s.platformName = ios ? "iOS" : f.platform == "android" ? "Android" : f.platform;
  s.targetAppStore = ios ? "apple" : "google";
  return s;
}

}  // namespace app
