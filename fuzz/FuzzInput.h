#pragma once
// What every target starts from: the input as text, and a way to cut it into
// a few independent parts so that one input can drive several arguments.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

inline std::string text(const uint8_t* data, size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// The input split at each byte 0x00 (at most n parts; the last keeps the rest).
inline std::vector<std::string> parts(const std::string& s, size_t n) {
  std::vector<std::string> out;
  size_t start = 0;
  while (out.size() + 1 < n) {
    size_t z = s.find('\0', start);
    if (z == std::string::npos) break;
    out.push_back(s.substr(start, z - start));
    start = z + 1;
  }
  out.push_back(s.substr(start));
  out.resize(n);
  return out;
}

}  // namespace fuzz
