/*
 * Wraps the nlohmann parser and serialiser for plain and ordered values alike, through one pair of
 * templates. Decoding scans the raw text for nesting depth first and parses only what passes.
 */
#include "engine/data/Json.h"

namespace eng {

namespace {

template <class J>
std::optional<J> decode(std::string_view text) {
  if (!jsonDepthWithin(text)) return std::nullopt;
  // allow_exceptions=false: a parse error gives a discarded value, no throw.
  J v = J::parse(text.begin(), text.end(), nullptr, false);
  if (v.is_discarded()) return std::nullopt;
  return v;
}

template <class J>
std::string encode(const J& v, int indent) {
  return v.dump(indent < 0 ? -1 : indent, ' ', false, J::error_handler_t::replace);
}

}  // namespace

bool jsonDepthWithin(std::string_view text, int maxDepth) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Brackets inside a string are plain text and leave the depth alone.
    if (inString) {
      if (c == '\\')
        ++i;  // the escaped byte cannot end the string
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // Counts before comparing: with maxDepth 2, "[[1]]" passes and "[[[1]]]" fails at its third
      // bracket.
      if (++depth > maxDepth) return false;
    } else if (c == ']' || c == '}') {
      // A stray closer can take the count below zero; the parser refuses such text afterwards.
      --depth;
    }
  }
  return true;
}

std::optional<Json> jsonDecode(std::string_view text) { return decode<Json>(text); }
std::optional<OrderedJson> jsonDecodeOrdered(std::string_view text) { return decode<OrderedJson>(text); }
std::string jsonEncode(const Json& v, int indent) { return encode(v, indent); }
std::string jsonEncode(const OrderedJson& v, int indent) { return encode(v, indent); }

}  // namespace eng
