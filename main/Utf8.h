#pragma once
#include <string>

namespace app {

// The first `maxBytes` bytes of a UTF-8 text, never ending inside a letter:
// a letter that the cut would split is dropped whole.
inline std::string cutUtf8(const std::string& s, size_t maxBytes) {
  if (s.size() <= maxBytes) return s;
  size_t n = maxBytes;
  // Step back over continuation bytes to the start of the split letter.
  while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
  return s.substr(0, n);
}

}  // namespace app
