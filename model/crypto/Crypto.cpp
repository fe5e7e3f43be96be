/*
 * Turns text into device-framed groups of three characters and back. Scrambling pads each byte's
 * decimal code, reverses the whole and adds the key's two ends; opening checks the ends, undoes
 * the reversal and reads the digits of each group. Fillers are random, so one value can give
 * different texts: compare opened values, not scrambled ones.
 */
#include "model/crypto/Crypto.h"

#include <algorithm>
#include <cctype>

#include "main/Random.h"

namespace app {

namespace {

char filler() { return Crypto::kFillers[rand(0, 5)]; }

}  // namespace

Crypto::Crypto(const DeviceId& key) : prefix_(key.prefix()), suffix_(key.suffix()) {}

std::string Crypto::crypt(const Value& value) const {
  std::string text = toText(value);
  std::string body;
  for (unsigned char c : text) {
    std::string code = std::to_string(c);
    // Every code fills a group of three, so codes below 10 read back as well.
    while (code.size() < 3) {
      // Fillers go on either side but never between digits, so the code stays one run: 65 may
      // become "h65" or "65k", and 7 may become "m7x".
      if (rand(0, 1)) code.insert(code.begin(), filler());
      else code.push_back(filler());
    }
    body += code;
  }
  std::reverse(body.begin(), body.end());
  return prefix_ + body + suffix_;
}

std::optional<std::string> Crypto::openText(const std::string& text) const {
  // Both ends must be this device's: one matching end alone would decode the
  // garbage of a damaged or foreign value.
  if (text.size() < prefix_.size() + suffix_.size() || text.compare(0, prefix_.size(), prefix_) != 0 ||
      text.compare(text.size() - suffix_.size(), suffix_.size(), suffix_) != 0)
    return std::nullopt;
  std::string rest = text.substr(prefix_.size(), text.size() - prefix_.size() - suffix_.size());
  // Reversing the whole body restores both the order of the groups and the digits inside them. An
  // empty body passes and opens as an empty text.
  std::reverse(rest.begin(), rest.end());
  if (rest.size() % 3 != 0) return std::nullopt;
  std::string out;
  for (size_t i = 0; i < rest.size(); i += 3) {
    std::string group = rest.substr(i, 3);
    auto b = std::find_if(group.begin(), group.end(), [](unsigned char c) { return std::isdigit(c); });
    auto e = std::find_if(b, group.end(), [](unsigned char c) { return !std::isdigit(c); });
    if (b == e) return std::nullopt;
    int code = std::stoi(std::string(b, e));
    // A group can hold up to 999, but a byte ends at 255.
    if (code > 255) return std::nullopt;
    out.push_back(static_cast<char>(code));
  }
  return out;
}

Value Crypto::decrypt(const std::string& text) const {
  auto bytes = openText(text);
  if (!bytes) return kForeign;
  if (bytes->size() != 1) return *bytes;
  unsigned char c = static_cast<unsigned char>((*bytes)[0]);
  // The single byte "7" comes back as the number 7, while "12" stays a text.
  if (std::isdigit(c)) return c - '0';
  return nullptr;
}

}  // namespace app
