#pragma once
// The shared JSON file store (`saver`): whole records as indented JSON.
#include <optional>
#include <string>

#include "main/Env.h"
#include "main/Value.h"

namespace app {

class LoadSave {
 public:
  explicit LoadSave(const Env& env) : env_(env) {}

  // Replaces the file atomically; false when it cannot be written (and always
  // for the read-only resources). Console "# save table".
  bool saveTable(const Value& record, const std::string& fileName, eng::Dir dir = eng::Dir::Documents) const;
  // The decoded content, or nothing when the file is missing or no JSON.
  // Console "# load table".
  std::optional<Value> loadTable(const std::string& fileName, eng::Dir dir = eng::Dir::Documents) const;

 private:
  Env env_;
};

// Shared by the stores: write `bytes` to a file of a writable directory.
bool writeWhole(const Env& env, const std::string& op, const std::string& fileName, eng::Dir dir,
                const std::string& bytes);

}  // namespace app
