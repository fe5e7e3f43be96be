#include "model/catalogue/BoundedJson.h"

namespace app {

namespace {

// One pass over the text: brackets outside strings give the nesting depth.
bool withinDepth(const std::string& text, int maxDepth) {
  int depth = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
      continue;
    }
    if (c == '"')
      inString = true;
    else if (c == '[' || c == '{') {
      if (++depth > maxDepth) return false;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return true;
}

}  // namespace

std::optional<Value> parseBoundedJson(const std::string& text, size_t maxBytes, int maxDepth) {
  if (text.size() > maxBytes || !withinDepth(text, maxDepth)) return std::nullopt;
  return parseJson(text);
}

}  // namespace app
