/*
 * Turns stored JSON into BookingOrder records and back, and reads price, amount and count out of
 * menu lines. bookingFromJson insists on a usable id and date, lets other members fall back to
 * defaults and collects unknown ones in extra; toJson writes those back, so loading and saving
 * keeps them. Menu lines stay raw JSON: lineOption resolves the chosen option, linePrice and
 * lineAmount read from it, and menuSum adds up price times count.
 */
#include "model/booking/BookingOrder.h"

#include <cmath>

#include "main/Money.h"
#include "main/Narrow.h"
#include "model/booking/Vocabulary.h"

namespace app::booking {

namespace {

// A member that toJson gains belongs here too: otherwise bookingFromJson also copies it into
// extra, and an optional one cleared later would come back from there on the next save.
const char* const kKnown[] = {"ver",      "date",  "id",    "pos",   "time",  "time2",
                              "event",    "place", "count", "hours", "menu",  "charge",
                              "discount", "name",  "phone", "comm",  "prepay"};

// Whole numbers are written without a fraction, as the other writers of the file do.
Value num(double x) {
  // Below 9e15 a double holds whole numbers exactly, so the cast loses nothing: 3.0 is written as
  // 3, while 2.5 stays a fraction.
  if (std::isfinite(x) && std::floor(x) == x && std::fabs(x) < 9e15) return static_cast<std::int64_t>(x);
  // JSON has no infinity or NaN, so these are written as 0.
  return std::isfinite(x) ? Value(x) : Value(0);
}

Value pair(const std::array<int, 2>& p) { return Value::array({p[0], p[1]}); }

std::optional<double> number(const Value& v) {
  if (!v.is_number()) return std::nullopt;
  double d = v.get<double>();
  return std::isfinite(d) ? std::optional(d) : std::nullopt;
}

int whole(const Value& v, int fallback) {
  auto d = number(v);
  // The limit keeps the cast within int; the cast then drops the fraction, so 2.9 gives 2.
  if (!d || std::fabs(*d) > 1e9) return fallback;
  return static_cast<int>(*d);
}

std::optional<std::array<int, 2>> pairOf(const Value& v) {
  // One wrong half refuses the whole pair: [18, "30"] gives nothing, and the caller keeps its
  // default or leaves the member unset.
  if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return std::nullopt;
  return std::array<int, 2>{whole(v[0], 0), whole(v[1], 0)};
}

std::string text(const Value& v) { return v.is_string() ? v.get<std::string>() : std::string(); }

}  // namespace

// The separators keep days apart that would otherwise run together: 1_11_2024 and 11_1_2024.
std::string dayKey(const DateTriple& d) {
  return std::to_string(d.day) + "_" + std::to_string(d.month) + "_" + std::to_string(d.year);
}

Value toJson(const BookingOrder& o) {
  Value v = Value::object();
  if (o.ver) v["ver"] = *o.ver;
  v["date"] = Value::array({o.date.day, o.date.month, o.date.year});
  v["id"] = o.id;
  if (o.pos) v["pos"] = pair(*o.pos);
  v["time"] = pair(o.time);
  if (o.time2) v["time2"] = pair(*o.time2);
  v["event"] = o.event;
  v["place"] = pair(o.place);
  v["count"] = num(o.count);
  if (o.hours) v["hours"] = *o.hours;
  v["menu"] = o.menu.is_array() ? o.menu : Value::array();
  v["charge"] = num(o.charge);
  v["discount"] = num(o.discount);
  v["name"] = o.name;
  v["phone"] = o.phone;
  v["comm"] = o.comm;
  if (o.prepay) v["prepay"] = num(*o.prepay);
  // Goes last, so that a member written above wins over one of the same name in extra.
  for (auto it = o.extra.begin(); it != o.extra.end(); ++it)
    if (!v.contains(it.key())) v[it.key()] = it.value();
  return v;
}

std::optional<BookingOrder> bookingFromJson(const Value& v) {
  if (!v.is_object()) return std::nullopt;
  auto id = v.find("id");
  auto date = v.find("date");
  // The bound is tested before the cast to a 64-bit integer below, which a larger double could
  // overflow.
  if (id == v.end() || !number(*id) || std::fabs(*number(*id)) > 9e15) return std::nullopt;
  if (date == v.end() || !date->is_array() || date->size() != 3) return std::nullopt;
  for (const auto& part : *date)
    if (!number(part)) return std::nullopt;
  BookingOrder o;
  o.id = static_cast<std::int64_t>(*number(*id));
  o.date = {whole((*date)[0], 1), whole((*date)[1], 1), whole((*date)[2], 1970)};
  // Reading a missing key of a const Value with [] is undefined, hence the contains() before each
  // access.
  if (v.contains("ver") && number(v["ver"])) o.ver = whole(v["ver"], 2);
  // A malformed pos leaves the member unset, and isRoomBooking() is then false.
  if (v.contains("pos")) o.pos = pairOf(v["pos"]);
  if (v.contains("time")) o.time = pairOf(v["time"]).value_or(o.time);
  if (v.contains("time2")) o.time2 = pairOf(v["time2"]);
  if (v.contains("event")) o.event = whole(v["event"], 1);
  if (v.contains("place")) o.place = pairOf(v["place"]).value_or(o.place);
  if (v.contains("count")) o.count = number(v["count"]).value_or(0);
  if (v.contains("hours") && number(v["hours"])) o.hours = whole(v["hours"], 1);
  if (v.contains("menu") && v["menu"].is_array()) o.menu = v["menu"];
  if (v.contains("charge")) o.charge = number(v["charge"]).value_or(0);
  if (v.contains("discount")) o.discount = number(v["discount"]).value_or(0);
  if (v.contains("name")) o.name = text(v["name"]);
  if (v.contains("phone")) o.phone = text(v["phone"]);
  if (v.contains("comm")) o.comm = text(v["comm"]);
  if (v.contains("prepay") && number(v["prepay"])) o.prepay = number(v["prepay"]);
  for (auto it = v.begin(); it != v.end(); ++it) {
    bool known = false;
    for (const char* k : kKnown) known = known || it.key() == k;
    if (!known) o.extra[it.key()] = it.value();
  }
  return o;
}

Value lineOption(const Value& line) {
  if (!line.is_object()) return Value::object();
  // The index counts from 1: option 2 picks the second entry. A missing option becomes 0 and, like
  // an index past the end, yields {}.
  int i = line.contains("option") ? narrow<int>(onlyNumbers(line["option"])).value_or(0) : 0;
  auto opts = line.find("options");
  if (opts == line.end() || !opts->is_array() || i < 1 || i > static_cast<int>(opts->size()))
    return Value::object();
  const Value& o = (*opts)[static_cast<size_t>(i - 1)];
  return o.is_object() ? o : Value::object();
}

double linePrice(const Value& line) {
  Value o = lineOption(line);
  return o.contains("price") ? onlyNumbers(o["price"]) : 0;
}

std::string lineAmount(const Value& line) {
  Value o = lineOption(line);
  std::string val = o.contains("val") ? toText(o["val"]) : "";
  int unit = o.contains("unit") ? narrow<int>(onlyNumbers(o["unit"])).value_or(0) : 0;
  return val + " " + unitName(unit);
}

double lineCount(const Value& line) {
  return line.is_object() && line.contains("count") ? onlyNumbers(line["count"]) : 0;
}

double menuSum(const Value& menu) {
  double sum = 0;
  if (!menu.is_array()) return 0;
  // Two portions at 350 and one at 120 make 820; a line without a chosen option adds 0.
  for (const auto& line : menu) sum += linePrice(line) * lineCount(line);
  return sum;
}

}  // namespace app::booking
