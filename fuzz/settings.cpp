// The settings file of --settings, read as the program reads it: the JSON
// object, then the deployment settings taken from it.
#include "main/Settings.h"

#include "engine/host/Options.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto j = eng::parseSettingsText(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!j) return 0;
  app::Settings s;
  s.apply(j.value());
  return 0;
}
