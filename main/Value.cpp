/*
 * Turns JSON values into texts and texts back into numbers, keeping no state between calls. toText
 * picks the written form by the value's JSON type, handing fractions to numberText and containers
 * to dumpJson. toNumber goes the other way through parseNumber, which answers nothing instead of
 * zero for bad input, so a caller can tell the two apart.
 */
#include "main/Value.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/data/Json.h"

namespace app {

std::string numberText(double x) {
  if (std::isnan(x)) return "nan";
  if (std::isinf(x)) return x < 0 ? "-inf" : "inf";
  if (x == 0) return "0";  // no "-0"
  char buf[40];
  // Rounding to 14 digits hides binary noise: 0.1 + 0.2 comes out as 0.3.
  std::snprintf(buf, sizeof buf, "%.14g", x);
  return buf;
}

std::string toText(const Value& v) {
  switch (v.type()) {
    case Value::value_t::string: return v.get<std::string>();
    // Integers bypass double, which would lose digits of values above 2^53.
    case Value::value_t::number_integer: return std::to_string(v.get<std::int64_t>());
    case Value::value_t::number_unsigned: return std::to_string(v.get<std::uint64_t>());
    case Value::value_t::number_float: return numberText(v.get<double>());
    case Value::value_t::boolean: return v.get<bool>() ? "true" : "false";
    case Value::value_t::null:
    case Value::value_t::discarded: return "";
    default: return dumpJson(v);
  }
}

std::optional<double> parseNumber(const std::string& text) {
  size_t b = text.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return std::nullopt;
  size_t e = text.find_last_not_of(" \t\r\n") + 1;
  const char* first = text.data() + b;
  const char* last = text.data() + e;
  if (*first == '+') ++first;  // from_chars takes no plus sign
  double out = 0;
  auto [ptr, ec] = std::from_chars(first, last, out);
  // The whole text must be used up, so "12abc" fails; the finite check is needed because
  // from_chars also accepts "inf" and "nan".
  if (ec != std::errc() || ptr != last || !std::isfinite(out)) return std::nullopt;
  return out;
}

std::optional<double> toNumber(const Value& v) {
  if (v.is_number()) return v.get<double>();
  if (v.is_string()) return parseNumber(v.get_ref<const std::string&>());
  return std::nullopt;
}

std::string dumpJson(const Value& v, int indent) {
  return v.dump(indent, ' ', false, Value::error_handler_t::replace);
}

std::optional<Value> parseJson(const std::string& text) { return eng::jsonDecodeOrdered(text); }

}  // namespace app
