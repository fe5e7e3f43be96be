#pragma once
// The words of one harness line. A word written in double quotes is always a
// text, whatever it begins with; only a bare "@a.b" names an object.
#include <string>
#include <utility>
#include <vector>

namespace eng {

struct Word : std::string {
  bool quoted = false;
  Word() = default;
  Word(std::string text, bool inQuotes = false) : std::string(std::move(text)), quoted(inQuotes) {}
  Word(const char* text) : std::string(text) {}
  // A bare "@path": an object of the display tree, not a text.
  bool isPath() const { return !quoted && !empty() && front() == '@'; }
};

using Words = std::vector<Word>;

}  // namespace eng
