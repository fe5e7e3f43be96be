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

std::optional<Json> jsonDecode(std::string_view text);
std::optional<OrderedJson> jsonDecodeOrdered(std::string_view text);

// Compact text ({"a":1}) when indent < 0, else indented by that many blanks.
std::string jsonEncode(const Json& v, int indent = -1);
std::string jsonEncode(const OrderedJson& v, int indent = -1);

}  // namespace eng
