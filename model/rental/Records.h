#pragma once
// The scaffolding rental feature: records of elements, section kinds, sets
// and orders, and their JSON form. Each record reads tolerantly (a missing or
// mistyped member takes its default) and writes its members in a fixed
// order; a record read from a file is written back over that file's object,
// so members it does not know keep their place and value.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "main/Dates.h"
#include "main/Value.h"

namespace app::rental {

// The file's object with our members written over it: known members keep
// their place, new ones go to the end, unknown ones stay.
Value over(const Value& source, Value fresh);
// A number as JSON: an integer when it is whole, so 6 stays 6 and not 6.0.
Value numberValue(double x);
// A whole number of a member, or the fallback.
long long wholeOf(const Value& v, long long fallback = 0);
// [day, month, year]; nothing for anything else.
std::optional<DateTriple> dateOf(const Value& v);
Value dateValue(const std::optional<DateTriple>& d);

// One kind of element: its position in LESA is its id (from 1).
struct RentalElement {
  long long id = 0;
  std::string name;
  Value price = 0;  // a number, or the numeric text typed in the price editor

  double priceNumber() const;  // a text reads as the number it spells; none as 0
  static RentalElement fromJson(const Value& j);
  Value toJson() const;
};

// An element and its pieces within a list.
struct ItemEntry {
  long long id = 0;
  long long count = 0;
  std::optional<std::string> recId;  // "rec" + position, once a list showed it

  bool operator==(const ItemEntry& o) const { return id == o.id && count == o.count && recId == o.recId; }
  static ItemEntry fromJson(const Value& j);
  Value toJson() const;
};
using Items = std::vector<ItemEntry>;
Items itemsOf(const Value& list);
Value itemsValue(const Items& items);

struct SectionKind {
  std::string name;
  Items items;
  Value source = Value::object();  // the file's object, written over

  static SectionKind fromJson(const Value& j);
  Value toJson() const;
};

// One calculated scaffold; sizes in metres, the typed texts as typed.
struct RentalSet {
  double width = 0;
  double height = 0;  // with the 110 cm rail above the top floor
  long long square = 0;
  Items items;
  std::array<std::string, 2> w{"0", "0"}, h{"0", "0"};
  long long hCount = 0, wCount = 0;
  Value source = Value::object();

  // Whole centimetres of width and of height (rail included).
  long long widthCm() const;
  long long heightCm() const;
  static RentalSet fromJson(const Value& j);
  Value toJson() const;
};

struct RentalOrderInfo {
  std::string name, address, gps;
  long long contactId = 0;
  std::optional<DateTriple> startDate, endDate;
  long long days = 0;
  Value deliveryPrice = "";  // the empty text, or a number of roubles
  std::string comment;
  long long status = 1;  // 1..5 as drawn; kept as stored
  Value source = Value::object();

  static RentalOrderInfo fromJson(const Value& j);
  Value toJson() const;
};

struct RentalOrder {
  std::string id;
  RentalOrderInfo info;
  std::vector<RentalSet> sets;
  long long elementsCount = 0;
  Value elementsCharge = 0;  // roubles for one day
  long long square = 0;
  long long pricePerM2 = 0;    // kopecks
  long long squareCharge = 0;  // kopecks
  std::optional<Value> date;   // the local date record of the last save
  Value source = Value::object();

  // True for an entry that is a rental order: an object with `id`, `info` and `sets`.
  static bool isOrder(const Value& j);
  static RentalOrder fromJson(const Value& j);
  Value toJson() const;
};

// A new order: no sets, status 1, both dates today.
RentalOrder newOrder(std::string id, const DateTriple& today);

// The local date record of a moment: year, month, day, hour, min, sec, wday,
// yday, isdst, as the platform's local date is read.
Value localDateRecord(const LocalTime& t, int wday, int yday, bool isdst);
Value localDateRecordNow();

}  // namespace app::rental
