/*
 * Gathers the facts about the device and opens addresses. desktopFacts fills a PlatformFacts, with
 * the id from deviceIdentifier, and a System holds such a set. openURL checks the text with
 * looksLikeUrl, then reports it to the trace, and only after that may start xdg-open, so the
 * address is traced even when the launch fails or is switched off.
 */
#include "engine/system/System.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <fstream>
#include <thread>

#include "engine/data/Crypto.h"
#include "engine/data/Random.h"
#include "engine/fs/Fs.h"

extern char** environ;

namespace eng {

namespace fs = std::filesystem;

namespace {

// A file that is missing or cannot be read gives an empty string, which callers take as no value.
std::string firstLine(const fs::path& p) {
  std::ifstream in(p);
  std::string line;
  std::getline(in, line);
  while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
  return line;
}

bool isHex32(const std::string& s) {
  if (s.size() != 32) return false;
  for (char c : s)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

}  // namespace

std::string deviceIdentifier(const fs::path& sandboxRoot) {
  for (const char* p : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
    std::string id = firstLine(p);
    // machine-id is meant to stay private; hand out a digest keyed for this application.
    if (!id.empty()) return hmacSha256Hex("liventa device", id).substr(0, 32);
  }
  fs::path file = sandboxRoot / "keys" / "device-id";
  std::string kept = firstLine(file);
  // An empty or damaged file fails this test, and a new id is drawn and written over it.
  if (isHex32(kept)) return kept;
  std::string id = randomHexId(16);
  if (makePrivateDir(file.parent_path())) (void)writeFileAtomic(file, id + "\n", 0600);
  return id;
}

PlatformFacts desktopFacts(const std::string& platform, const fs::path& sandboxRoot) {
  PlatformFacts f;
  f.platform = platform == "ios" ? "ios" : "android";
  f.isSimulator = false;
  f.deviceId = deviceIdentifier(sandboxRoot);
  std::string product = firstLine("/sys/devices/virtual/dmi/id/product_name");
  f.model = product.empty() ? "Simulator" : product;
  return f;
}

bool looksLikeUrl(const std::string& url) {
  auto colon = url.find(':');
  // "mailto:x" passes this line; ":x", "1a:x" and text without a colon do not.
  if (colon == std::string::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(url[0]))) return false;
  for (size_t i = 0; i < colon; ++i) {
    unsigned char c = static_cast<unsigned char>(url[i]);
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
  }
  for (unsigned char c : url)
    if (c < 0x20 || c == 0x7f) return false;
  return true;
}

System::System(Trace& trace, PlatformFacts facts) : trace_(trace), facts_(std::move(facts)) {}

bool System::openURL(const std::string& url) {
  if (!looksLikeUrl(url)) {
    trace_.console("@ openURL: not an address");
    return false;
  }
  trace_.emit("url", {{"url", url}});
  std::string scheme = url.substr(0, url.find(':'));
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // The scheme was lower-cased above, so "TEL:1" is held back as well. Both cases count as success
  // because the address has been reported.
  if (!external_ || scheme == "tel") return true;
  // No shell: the address is one argument, and "--" would not be needed since
  // an address always starts with its scheme's letter, never with "-".
  std::string arg = url;
  char prog[] = "xdg-open";
  char* argv[] = {prog, arg.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, prog, nullptr, nullptr, argv, environ) != 0) {
    trace_.console("@ openURL: cannot start xdg-open");
    return false;
  }
  // Reap it in the background so that no zombie stays behind.
  std::thread([pid] {
    // pid is captured by value, because the detached thread can outlive the call to openURL.
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
  return true;
}

}  // namespace eng
