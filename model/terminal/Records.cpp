/*
 * Reads values out of loosely shaped JSON records, falling back to an empty text, an empty list,
 * zero or no value when a member is missing or of the wrong type. Ids and type words go through
 * memberText() uncut, while texts for display go through shownMember(), which bounds their length.
 * Lists are returned by reference into the record or reply that holds them, so that object must
 * outlive their use.
 */
#include "model/terminal/Records.h"

#include "engine/native/Utf8.h"

namespace app {

std::string memberText(const Value& record, const char* name) {
  if (!record.is_object()) return "";
  auto it = record.find(name);
  if (it == record.end() || !(it->is_string() || it->is_number())) return "";
  return toText(*it);
}

namespace {

// A text the screens show: bounded, since the service may send any length.
std::string shownMember(const Value& record, const char* name) {
  return eng::utf8::shown(memberText(record, name));
}

// A reference into the record: copying a list copies all that it nests.
const Value& listMember(const Value& record, const char* name) {
  // Static, so that the reference returned for a missing list stays valid after the call.
  static const Value empty = Value::array();
  if (record.is_object()) {
    auto it = record.find(name);
    if (it != record.end() && it->is_array()) return *it;
  }
  return empty;
}

}  // namespace

std::string Company::name() const { return shownMember(record, "name"); }
const Value& Company::terminals() const { return listMember(record, "terminals"); }
const Value& Company::list(const Value& reply) { return listMember(reply, "companies"); }

std::string Company::userEmail(const Value& reply) {
  if (!reply.is_object() || !reply.contains("user")) return "";
  return shownMember(reply["user"], "email");
}

// Unlike the name, the id is not shortened: visitBody() sends it back to the service, where a cut
// id would no longer match.
std::string Terminal::id() const { return memberText(record, "id"); }
std::string Terminal::name() const { return shownMember(record, "name"); }

std::string Tariff::id() const { return memberText(record, "id"); }
std::string Tariff::name() const { return shownMember(record, "name"); }

std::optional<double> Tariff::price() const {
  if (!record.is_object() || !record.contains("price")) return std::nullopt;
  return toNumber(record["price"]);
}

std::string Tariff::priceText() const {
  if (auto p = price()) return numberText(*p) + " ₽";
  return shownMember(record, "price") + " ₽";
}

bool Tariff::isGroup() const { return memberText(record, "type") == "group"; }

bool Tariff::isPass() const {
  // The service marks a pass with the text "1"; the number 1 is not a pass.
  if (!record.is_object()) return false;
  auto it = record.find("pass");
  return it != record.end() && it->is_string() && it->get<std::string>() == "1";
}

double Tariff::discount() const {
  if (!record.is_object() || !record.contains("discount")) return 0;
  // Text that is no number counts as 0, so asksSum() is false for such a tariff.
  return toNumber(record["discount"]).value_or(0);
}

std::string Tariff::discountType() const { return memberText(record, "discountType"); }
const Value& Tariff::list(const Value& reply) { return listMember(reply, "tariffs"); }

std::string nfcCode(const std::string& idBytes) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  out.reserve(idBytes.size() * 2);
  // The unsigned type keeps b >> 4 within 0..15; a signed byte from 0x80 up could give a negative
  // index. The byte 0x3A becomes "3A".
  for (unsigned char b : idBytes) {
    out += hex[b >> 4];
    out += hex[b & 15];
  }
  return out;
}

}  // namespace app
