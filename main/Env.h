#pragma once
// What the shell's helpers need of the run: its files and its console. The run
// hands one of these to every helper that touches a file or writes a line.
#include <string>

#include "engine/core/Trace.h"
#include "engine/fs/Fs.h"

namespace app {

struct Env {
  eng::Fs& fs;
  eng::Trace& trace;
  std::string locale = "ru";  // language folder under "data/"

  void console(const std::string& line) const { trace.console(line); }
  // "_interface" folder of the language, relative to the resources.
  std::string interfaceDir() const { return interfaceDirOf(locale); }
  static std::string interfaceDirOf(const std::string& locale) { return "data/" + locale + "/_interface/"; }
};

}  // namespace app
