/*
 * Guards file names in two ways: checkName rejects a bad name and logs it, while safeBaseName
 * turns any input into a usable one.
 */
#include "controller/file/FileName.h"

#include <filesystem>

namespace app {

bool checkName(const Env& env, const std::string& name, const std::string& op) {
  if (name.empty()) {
    env.console("@ " + op + ": fileName is missing");
    return false;
  }
  // Compares whole path parts, so "a/../b" is refused but "a..b" passes.
  for (const auto& part : std::filesystem::path(name))
    if (part == "..") {
      env.console("@ " + op + ": bad file name " + name);
      return false;
    }
  return true;
}

std::string safeBaseName(const std::string& input) {
  // For example, "a/b/photo 1.png?x=2" loses its query here, becomes "photo 1.png" at the last
  // slash and ends as "photo1.png".
  std::string s = input.substr(0, input.find_first_of("?#"));
  while (!s.empty() && (s.back() == '/' || s.back() == '\\')) s.pop_back();
  size_t slash = s.find_last_of("/\\");
  if (slash != std::string::npos) s = s.substr(slash + 1);
  std::string out;
  for (char c : s)
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '_')
      out += c;
  // True for an empty result as well as for one made only of dots.
  if (out.find_first_not_of('.') == std::string::npos) return "download";
  return out;
}

}  // namespace app
