#pragma once
// UTF-8 code-point splitting for typing: a field counts and edits characters,
// never bytes, so a Cyrillic letter is deleted whole.
#include <string>
#include <string_view>
#include <vector>

namespace eng::utf8 {

// Length in bytes of the sequence that starts with this byte (1 for a stray byte).
inline size_t seqLen(unsigned char c) {
  if (c < 0x80) return 1;
  if ((c >> 5) == 0x6) return 2;
  if ((c >> 4) == 0xE) return 3;
  if ((c >> 3) == 0x1E) return 4;
  return 1;
}

// The text split into characters; a truncated or malformed sequence is dropped.
inline std::vector<std::string> split(std::string_view s) {
  std::vector<std::string> out;
  for (size_t i = 0; i < s.size();) {
    size_t n = seqLen(static_cast<unsigned char>(s[i]));
    bool ok = i + n <= s.size() && (n > 1 || static_cast<unsigned char>(s[i]) < 0x80);
    for (size_t k = 1; ok && k < n; ++k) ok = (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
    if (ok) out.emplace_back(s.substr(i, n));
    i += ok ? n : 1;
  }
  return out;
}

inline size_t count(std::string_view s) { return split(s).size(); }

// How many letters of a text from outside a banner or an alert lays out: no
// real message comes near it, and laying out millions of letters freezes the
// loop for minutes.
inline constexpr size_t kShownLetters = 1000;

// The text cut after maxLetters letters (on a letter boundary) and ended with
// "…"; a shorter text as it is.
inline std::string shown(std::string_view s, size_t maxLetters = kShownLetters) {
  size_t letters = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) continue;  // inside a letter
    if (letters++ == maxLetters) return std::string(s.substr(0, i)) + "…";
  }
  return std::string(s);
}

// The text less its last character.
inline std::string dropLast(std::string_view s) {
  auto cs = split(s);
  if (cs.empty()) return {};
  cs.pop_back();
  std::string out;
  for (auto& c : cs) out += c;
  return out;
}

}  // namespace eng::utf8
