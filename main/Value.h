#pragma once
// The one value model for records and tables that cross modules, and the rule
// by which numbers become texts.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace app {

using Value = nlohmann::ordered_json;

// Shortest decimal text with up to 14 significant digits: 500, 0.1, 3.35.
std::string numberText(double x);
// A value as text: texts as they are, numbers by numberText, true/false,
// null as the empty text, records and lists as compact JSON.
std::string toText(const Value& v);
// A number, or a text holding a decimal number (blanks around it allowed).
std::optional<double> toNumber(const Value& v);
std::optional<double> parseNumber(const std::string& text);
// Compact JSON that never throws on bad UTF-8 (bad bytes are replaced).
std::string dumpJson(const Value& v, int indent = -1);
// Decoded JSON, or nothing when the text is no JSON or nests deeper than
// eng::kJsonMaxDepth.
std::optional<Value> parseJson(const std::string& text);

}  // namespace app
