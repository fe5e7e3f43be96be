#pragma once
// A random identifier of this installation, kept in "id.json" of the documents
// directory as a JSON list of one 32-character text.
#include <string>

#include "engine/core/Trace.h"
#include "engine/fs/Fs.h"

namespace app {

class DevId {
 public:
  static constexpr const char* kFile = "id.json";

  // Reads the identifier, or makes and stores a new one when there is none
  // (or the file is damaged).
  DevId(eng::Fs& fs, eng::Trace& trace);

  const std::string& get() const { return id_; }

 private:
  std::string id_;
};

}  // namespace app
