/*
 * Converts the rental records between JSON and structs. Reading goes through memberOf, textOf and
 * wholeOf, which turn a missing or mistyped member into a default instead of failing. Sections,
 * sets, order infos and orders also keep the object they were read from in `source`, and their
 * toJson lays the current members over it with over(). Elements and item entries keep no source,
 * so they write just their own members.
 */
#include "model/rental/Records.h"

#include <cmath>
#include <ctime>
#include <limits>

#include "main/Narrow.h"

namespace app::rental {

// Merges one level deep: source {"x":1,"id":2} with fresh {"id":3,"name":"a"} gives x 1, id 3,
// name "a". A member that fresh leaves out keeps the value from source.
Value over(const Value& source, Value fresh) {
  if (!source.is_object() || source.empty()) return fresh;
  Value out = source;
  for (auto it = fresh.begin(); it != fresh.end(); ++it) out[it.key()] = std::move(it.value());
  return out;
}

namespace {

std::string textOf(const Value& j, const char* key) {
  if (!j.is_object()) return "";
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return "";
  if (it->is_string()) return it->get<std::string>();
  return toText(*it);
}

// Answers a reference to a shared null for a missing member, so callers can test types without
// checking presence first. Otherwise the reference points into j and must not outlive it.
const Value& memberOf(const Value& j, const char* key) {
  static const Value none;
  if (!j.is_object()) return none;
  auto it = j.find(key);
  return it == j.end() ? none : *it;
}

// Whole metres, prices and counts beyond this are no scaffold; the bound keeps
// every product of them exact in a double and inside a long long.
constexpr double kWholeLimit = 1e12;
// Metres of a stored set: the size fields give at most 9999 m 9999 cm and the
// rail; beyond this a set is no scaffold, and its square centimetres (a
// product of two sizes, summed over an order's sets) would leave a long long.
constexpr double kSizeLimit = 20000;

// Positions that are missing stay "0" and those after the second are ignored: [6] gives "6" and
// "0".
std::array<std::string, 2> pairOf(const Value& v) {
  std::array<std::string, 2> out{"0", "0"};
  if (!v.is_array()) return out;
  for (size_t i = 0; i < 2 && i < v.size(); ++i) out[i] = toText(v[i]);
  return out;
}

}  // namespace

// Below 9e15 a double still holds whole numbers exactly, so the cast loses nothing. JSON has no
// infinity or NaN; both become 0.
Value numberValue(double x) {
  if (std::isfinite(x) && x == std::floor(x) && std::fabs(x) < 9e15) return static_cast<long long>(x);
  return std::isfinite(x) ? Value(x) : Value(0);
}

// Rounds down, so 2.7 gives 2 and -2.5 gives -3. The bounds are tested before the cast, because
// converting a double that does not fit a long long is undefined.
long long wholeOf(const Value& v, long long fallback) {
  auto n = toNumber(v);
  if (!n || !std::isfinite(*n) || std::fabs(*n) > kWholeLimit) return fallback;
  return static_cast<long long>(std::floor(*n));
}

std::optional<DateTriple> dateOf(const Value& v) {
  if (!v.is_array() || v.size() != 3) return std::nullopt;
  for (const auto& e : v)
    if (!e.is_number()) return std::nullopt;
  // A part that narrow cannot turn into an int becomes 0, which fails the range test below for
  // day, month and year alike.
  auto part = [](const Value& e, int fallback) {
    return narrow<int>(static_cast<double>(wholeOf(e, fallback))).value_or(0);
  };
  DateTriple d{part(v[0], 1), part(v[1], 1), part(v[2], 1970)};
  if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > 31 || d.year < 1 || d.year > 9999)
    return std::nullopt;
  return d;
}

// No date is written as an empty list, which dateOf reads back as no date because it wants three
// entries.
Value dateValue(const std::optional<DateTriple>& d) {
  if (!d) return Value::array();
  return Value::array({d->day, d->month, d->year});
}

double RentalElement::priceNumber() const {
  auto n = toNumber(price);
  if (!n || !std::isfinite(*n) || std::fabs(*n) > kWholeLimit) return 0;
  return *n;
}

RentalElement RentalElement::fromJson(const Value& j) {
  RentalElement e;
  e.id = wholeOf(memberOf(j, "id"));
  e.name = textOf(j, "name");
  const Value& p = memberOf(j, "price");
  // The price is kept in the form it came in, so typed text is written back as typed; priceNumber
  // converts it when a number is needed. Other types leave the default 0.
  if (p.is_number() || p.is_string()) e.price = p;
  return e;
}

Value RentalElement::toJson() const {
  Value j = Value::object();
  j["id"] = id;
  j["name"] = name;
  j["price"] = price;
  return j;
}

ItemEntry ItemEntry::fromJson(const Value& j) {
  ItemEntry e;
  e.id = wholeOf(memberOf(j, "id"));
  e.count = wholeOf(memberOf(j, "count"));
  const Value& r = memberOf(j, "recId");
  if (r.is_string()) e.recId = r.get<std::string>();
  return e;
}

Value ItemEntry::toJson() const {
  Value j = Value::object();
  j["id"] = id;
  j["count"] = count;
  // Written only when set, so reading and writing an entry without recId does not add one.
  if (recId) j["recId"] = *recId;
  return j;
}

Items itemsOf(const Value& list) {
  Items out;
  if (!list.is_array()) return out;
  out.reserve(list.size());
  // Entries that are no objects are skipped, so positions in the result can differ from those in
  // the list.
  for (const auto& e : list)
    if (e.is_object()) out.push_back(ItemEntry::fromJson(e));
  return out;
}

Value itemsValue(const Items& items) {
  Value a = Value::array();
  for (const auto& e : items) a.push_back(e.toJson());
  return a;
}

SectionKind SectionKind::fromJson(const Value& j) {
  SectionKind k;
  k.name = textOf(j, "name");
  k.items = itemsOf(memberOf(j, "items"));
  if (j.is_object()) k.source = j;
  return k;
}

Value SectionKind::toJson() const {
  Value j = Value::object();
  j["name"] = name;
  j["items"] = itemsValue(items);
  return over(source, std::move(j));
}

// Rounding matters because metres are doubles: 4.35 * 100 comes out just under 435, and a plain
// cast would give 434.
long long RentalSet::widthCm() const { return std::llround(width * 100); }
long long RentalSet::heightCm() const { return std::llround(height * 100); }

RentalSet RentalSet::fromJson(const Value& j) {
  RentalSet s;
  // A size beyond kSizeLimit becomes 0 rather than being capped, which keeps the later area
  // products in range.
  auto num = [&](const char* k) {
    auto n = toNumber(memberOf(j, k));
    return n && std::isfinite(*n) && std::fabs(*n) <= kSizeLimit ? *n : 0.0;
  };
  s.width = num("width");
  s.height = num("height");
  s.square = wholeOf(memberOf(j, "square"));
  s.items = itemsOf(memberOf(j, "items"));
  s.w = pairOf(memberOf(j, "w"));
  s.h = pairOf(memberOf(j, "h"));
  s.hCount = wholeOf(memberOf(j, "hCount"));
  s.wCount = wholeOf(memberOf(j, "wCount"));
  if (j.is_object()) s.source = j;
  return s;
}

Value RentalSet::toJson() const {
  Value j = Value::object();
  j["width"] = numberValue(width);
  j["height"] = numberValue(height);
  j["square"] = square;
  j["items"] = itemsValue(items);
  j["w"] = Value::array({w[0], w[1]});
  j["h"] = Value::array({h[0], h[1]});
  j["hCount"] = hCount;
  j["wCount"] = wCount;
  return over(source, std::move(j));
}

RentalOrderInfo RentalOrderInfo::fromJson(const Value& j) {
  RentalOrderInfo i;
  i.name = textOf(j, "name");
  i.address = textOf(j, "address");
  i.gps = textOf(j, "gps");
  i.contactId = wholeOf(memberOf(j, "contactId"));
  i.startDate = dateOf(memberOf(j, "startDate"));
  i.endDate = dateOf(memberOf(j, "endDate"));
  i.days = wholeOf(memberOf(j, "days"));
  // A days field takes 6 digits; more would date the end beyond any calendar.
  if (i.days < -999999 || i.days > 999999) i.days = 0;
  const Value& d = memberOf(j, "deliveryPrice");
  // Only a number survives; text or a missing member becomes the empty text, which stands for no
  // price.
  i.deliveryPrice = d.is_number() ? d : Value("");
  i.comment = textOf(j, "comment");
  i.status = wholeOf(memberOf(j, "status"), 1);
  if (j.is_object()) i.source = j;
  return i;
}

Value RentalOrderInfo::toJson() const {
  Value j = Value::object();
  j["name"] = name;
  j["address"] = address;
  j["gps"] = gps;
  j["contactId"] = contactId;
  j["startDate"] = dateValue(startDate);
  j["endDate"] = dateValue(endDate);
  j["days"] = days;
  j["deliveryPrice"] = deliveryPrice;
  j["comment"] = comment;
  j["status"] = status;
  return over(source, std::move(j));
}

// Stricter than fromJson, which does not call it and builds an order of defaults from anything;
// test entries here first when a list may hold other records.
bool RentalOrder::isOrder(const Value& j) {
  return j.is_object() && j.contains("id") && j["id"].is_string() && j.contains("info") &&
         j["info"].is_object() && j.contains("sets") && j["sets"].is_array();
}

RentalOrder RentalOrder::fromJson(const Value& j) {
  RentalOrder o;
  o.id = textOf(j, "id");
  o.info = RentalOrderInfo::fromJson(memberOf(j, "info"));
  const Value& sets = memberOf(j, "sets");
  if (sets.is_array())
    for (const auto& s : sets)
      if (s.is_object()) o.sets.push_back(RentalSet::fromJson(s));
  o.elementsCount = wholeOf(memberOf(j, "elementsCount"));
  // Numeric text is stored as a number and a whole value as an integer; an unreadable charge
  // leaves the default 0.
  if (auto c = toNumber(memberOf(j, "elementsCharge"))) o.elementsCharge = numberValue(*c);
  o.square = wholeOf(memberOf(j, "square"));
  o.pricePerM2 = wholeOf(memberOf(j, "pricePerM2"));
  o.squareCharge = wholeOf(memberOf(j, "squareCharge"));
  const Value& date = memberOf(j, "date");
  if (date.is_object()) o.date = date;
  if (j.is_object()) o.source = j;
  return o;
}

Value RentalOrder::toJson() const {
  Value j = Value::object();
  j["id"] = id;
  // The info and the sets merge with their own sources here. The final over() replaces both
  // members whole, so their unknown members would be lost without this.
  j["info"] = info.toJson();
  Value sets = Value::array();
  // `this->` is needed because the local JSON list hides the member of the same name.
  for (const auto& s : this->sets) sets.push_back(s.toJson());
  j["sets"] = std::move(sets);
  j["elementsCount"] = elementsCount;
  j["elementsCharge"] = elementsCharge;
  j["square"] = square;
  j["pricePerM2"] = pricePerM2;
  j["squareCharge"] = squareCharge;
  if (date) j["date"] = *date;
  return over(source, std::move(j));
}

// source stays empty, so the first toJson writes the members in the order they are listed there.
RentalOrder newOrder(std::string id, const DateTriple& today) {
  RentalOrder o;
  o.id = std::move(id);
  o.info.startDate = today;
  o.info.endDate = today;
  return o;
}

Value localDateRecord(const LocalTime& t, int wday, int yday, bool isdst) {
  Value j = Value::object();
  j["year"] = t.year;
  j["month"] = t.month;
  j["day"] = t.day;
  j["hour"] = t.hour;
  j["min"] = t.minute;
  j["sec"] = t.second;
  j["wday"] = wday;
  j["yday"] = yday;
  j["isdst"] = isdst;
  return j;
}

Value localDateRecordNow() {
  std::time_t now = wallNow();
  std::tm tm{};
  localtime_r(&now, &tm);
  // std::tm counts years from 1900 and months from 0: tm_year 124 with tm_mon 0 is January 2024.
  LocalTime t{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
  // Weekday and day of the year are shifted to start at 1, so Sunday is 1 and January 1 is 1. A
  // negative tm_isdst means unknown and is recorded as false.
  return localDateRecord(t, tm.tm_wday + 1, tm.tm_yday + 1, tm.tm_isdst > 0);
}

}  // namespace app::rental
