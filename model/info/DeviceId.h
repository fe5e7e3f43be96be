#pragma once
// The scrambler's key text for this device: the MD5 hex of the device id,
// reversed. Built at run time from the device record, never stored.
#include <string>

#include "model/info/System.h"

namespace app {

class DeviceId {
 public:
  explicit DeviceId(const System& sys);

  const std::string& text() const { return text_; }
  std::string prefix() const { return text_.substr(0, 5); }
  std::string suffix() const { return text_.substr(text_.size() - 6); }

 private:
  std::string text_;
};

}  // namespace app
