#pragma once
// The scrambled settings file "config.txt" of the documents directory: a JSON
// object of values scrambled for this device. Every call reads the file afresh.
#include <optional>
#include <string>

#include "engine/core/Trace.h"
#include "engine/fs/Fs.h"
#include "main/Value.h"
#include "model/crypto/Crypto.h"

namespace app {

class Config {
 public:
  static constexpr const char* kFile = "config.txt";

  Config(eng::Fs& fs, eng::Trace& trace, const Crypto& crypto);

  bool exists() const;  // the file opens for reading
  // The stored value, a number when it reads as one. A missing name stores the
  // default; a value from another device (or damaged) answers the default.
  Value get(const std::string& name, const Value& def);
  // Stores the value scrambled under the name, keeping every other member.
  bool set(const std::string& name, const Value& value);
  // The scrambled text stored under the name, as it is in the file.
  std::optional<std::string> scrambled(const std::string& name) const;
  const Crypto& crypto() const { return crypto_; }

 private:
  std::optional<Value> load(const char* op) const;  // the object, or nothing
  bool write(const Value& obj);

  eng::Fs& fs_;
  eng::Trace& trace_;
  const Crypto& crypto_;
};

}  // namespace app
