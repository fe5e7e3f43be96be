#pragma once
// The device-bound scrambler of the settings file. Each byte is written as its
// decimal code in a group of three characters (fillers make up the rest), the
// whole is reversed and framed by the device key's prefix and suffix. It hides
// values from a casual look and binds them to the device; it is no cipher.
#include <optional>
#include <string>

#include "main/Value.h"
#include "model/info/DeviceId.h"

namespace app {

class Crypto {
 public:
  // What decrypt answers for a text that was not scrambled on this device.
  static constexpr const char* kForeign = "А ВОТ БОЛТА, ПАЦАНЫ";
  static constexpr const char* kFillers = "hjkmvx";  // never digits: decoding reads digits only

  explicit Crypto(const DeviceId& key);

  std::string crypt(const Value& value) const;
  // The bytes of a text scrambled on this device; nothing for a foreign or
  // damaged one.
  std::optional<std::string> openText(const std::string& text) const;
  // The value: its text, a number for a one-digit value, null for another
  // one-byte value, kForeign for a text that is not this device's.
  Value decrypt(const std::string& text) const;

 private:
  std::string prefix_, suffix_;
};

}  // namespace app
