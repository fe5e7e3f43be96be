/*
 * Passes the device identifier through the settings file, scrambled on the way in and opened on
 * the way out.
 */
#include "model/crypto/Filer.h"

namespace app {

bool Filer::saveData() { return cfg_.set("id", sys_.deviceID); }

std::optional<std::string> Filer::readData() {
  auto text = cfg_.scrambled("id");
  trace_.console("savedData=" + text.value_or(""));
  if (!text) return std::nullopt;
  return cfg_.crypto().openText(*text);
}

}  // namespace app
