#pragma once
// JSON through nlohmann/json. Decoding never throws: bad text answers nothing.
// Encoding never throws either: invalid UTF-8 in a string is replaced.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;  // keeps members in insertion order

// How deep lists and records may nest in any JSON the program reads. Real
// files and replies stay within a dozen levels; a deeper text is refused
// before it is decoded, so no hostile text reaches the recursive copies and
// comparisons of the decoded value.
inline constexpr int kJsonMaxDepth = 256;
// The text nests lists and records no deeper than maxDepth (strings skipped).
bool jsonDepthWithin(std::string_view text, int maxDepth = kJsonMaxDepth);

// Nothing for a text that is no JSON or nests deeper than kJsonMaxDepth.
std::optional<Json> jsonDecode(std::string_view text);
std::optional<OrderedJson> jsonDecodeOrdered(std::string_view text);

// Compact text ({"a":1}) when indent < 0, else indented by that many blanks.
std::string jsonEncode(const Json& v, int indent = -1);
std::string jsonEncode(const OrderedJson& v, int indent = -1);

}  // namespace eng
