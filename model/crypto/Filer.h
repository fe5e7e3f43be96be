#pragma once
// Keeps the scrambled device identifier in the settings file, under "id",
// beside the other settings.
#include <optional>
#include <string>

#include "engine/core/Trace.h"
#include "model/crypto/Config.h"
#include "model/info/System.h"

namespace app {

class Filer {
 public:
  Filer(Config& cfg, const System& sys, eng::Trace& trace) : cfg_(cfg), sys_(sys), trace_(trace) {}

  // Stores the scrambled deviceID under "id"; the other settings stay.
  bool saveData();
  // Console line "savedData=<scrambled text>"; the decoded id, nothing when absent or foreign.
  std::optional<std::string> readData();

 private:
  Config& cfg_;
  const System& sys_;
  eng::Trace& trace_;
};

}  // namespace app
