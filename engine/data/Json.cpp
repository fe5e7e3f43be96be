#include "engine/data/Json.h"

namespace eng {

namespace {

template <class J>
std::optional<J> decode(std::string_view text) {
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

std::optional<Json> jsonDecode(std::string_view text) { return decode<Json>(text); }
std::optional<OrderedJson> jsonDecodeOrdered(std::string_view text) { return decode<OrderedJson>(text); }
std::string jsonEncode(const Json& v, int indent) { return encode(v, indent); }
std::string jsonEncode(const OrderedJson& v, int indent) { return encode(v, indent); }

}  // namespace eng
