/*
 * Brings a stored goods list into one record shape, creates new records, and builds the texts that
 * menu rows and the chooser show. parseGoodsList checks size and depth, parses, and passes the
 * result to goodsFromValue, which repairs each record and numbers those without a whole id in a
 * second pass. The readers, such as sections and onOptions, test the shape again themselves, so
 * they also accept a list that was not repaired. Row texts take price, amount and count from the
 * menu line helpers of BookingOrder.h.
 */
#include "model/booking/Goods.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "main/Money.h"
#include "main/Narrow.h"
#include "main/Random.h"
#include "model/booking/BookingOrder.h"
#include "model/booking/Orders.h"
#include "model/booking/Vocabulary.h"

namespace app::booking {

namespace {

// A number, or a text of one with a decimal point or comma ("0,3" is 0.3).
std::optional<double> numberIn(const Value& v) {
  if (v.is_number()) return v.get<double>();
  if (!v.is_string()) return std::nullopt;
  std::string t = v.get<std::string>();
  // Only a lone comma without a point is taken as the decimal sign; "1,234.5" and "1,2,3" go to
  // parseNumber unchanged.
  if (std::count(t.begin(), t.end(), ',') == 1 && t.find('.') == std::string::npos)
    std::replace(t.begin(), t.end(), ',', '.');
  return parseNumber(t);
}

Value numberOr(const Value& v, double fallback) {
  // A number is passed on untouched, so keepsAll sees no difference; a text "350" comes back as
  // the number 350 and does count as a change.
  if (v.is_number()) return v;
  if (auto d = numberIn(v)) return *d;
  return fallback;
}

Value cleanOption(const Value& o) {
  // Starting from the off option guarantees all four members. An entry that is no object becomes
  // an off option instead of vanishing, so the option after it keeps its index.
  Value out = offOption();
  if (!o.is_object()) return out;
  if (o.contains("status")) out["status"] = o["status"].is_boolean() ? o["status"].get<bool>() : false;
  if (o.contains("unit")) out["unit"] = numberOr(o["unit"], 1);
  if (o.contains("val")) out["val"] = numberOr(o["val"], 0);
  if (o.contains("price")) out["price"] = numberOr(o["price"], 0);
  return out;
}

// o must be an object, since value() throws on anything else; browseOptionsText skips the others
// beforehand.
std::string optionShort(const Value& o) {
  // A unit outside the table (6.7e11, say) names no unit.
  int unit = narrow<int>(onlyNumbers(o.value("unit", Value(1)))).value_or(0);
  return toText(o.value("val", Value(0))) + unitName(unit) + " " + moneyString(o.value("price", Value(0)));
}

// The record's whole id, or nothing when it has none the list can use.
std::optional<long long> wholeId(const Value& rec) {
  if (!rec.contains("id") || !rec["id"].is_number()) return std::nullopt;
  const double id = rec["id"].get<double>();
  auto n = narrow<long long>(id, -kMaxWholeId, kMaxWholeId);
  // Converting back exposes a lost fraction: 5.0 is accepted as 5, while 5.5 counts as no id.
  if (!n || static_cast<double>(*n) != id) return std::nullopt;
  return n;
}

std::unordered_set<long long> heldIds(const Value& list) {
  std::unordered_set<long long> held;
  if (list.is_array())
    for (const auto& r : list)
      if (r.is_object() && r.contains("id") && r["id"].is_number_integer())
        held.insert(r["id"].get<long long>());
  return held;
}

// An id of 1..kMaxMenuId not held yet; it is held from now on.
int freshId(std::unordered_set<long long>& held) {
  for (;;) {
    // Draws again until an unused id turns up, so it relies on the list being far smaller than
    // kMaxMenuId; kItemsMaxBytes ensures that for a parsed text.
    int id = app::rand(1, kMaxMenuId);
    if (held.insert(id).second) return id;
  }
}

// Every member the source had is in the record as it was.
bool keepsAll(const Value& source, const Value& rec) {
  // Runs over the source's members only: one that the repair added, such as a missing "used", is
  // no change.
  for (auto it = source.begin(); it != source.end(); ++it)
    if (!rec.contains(it.key()) || rec[it.key()] != it.value()) return false;
  return true;
}

}  // namespace

std::optional<Value> goodsFromValue(const Value& v, bool* changed) {
  if (!v.is_array()) return std::nullopt;
  // Set only once v is known to be a list; for anything else *changed keeps its old value, so look
  // at the result first.
  if (changed) *changed = false;
  auto differs = [changed] {
    if (changed) *changed = true;
  };
  Value out = Value::array();
  std::vector<size_t> unnumbered;
  for (const auto& rec : v) {
    if (!rec.is_object()) {
      differs();
      continue;
    }
    // Works on a copy, so members not handled below survive.
    Value r = rec;
    if (auto id = wholeId(rec)) {
      r["id"] = *id;
    } else {
      r["id"] = nullptr;  // numbered below, once every whole id is known
      // The position in out, not in v: skipped entries shift the two apart. For [7, {...}] the
      // record sits at 0.
      unnumbered.push_back(out.size());
    }
    if (!r.contains("name") || !r["name"].is_string()) r["name"] = toText(r.value("name", Value("")));
    if (!r.contains("typo") || !r["typo"].is_string()) r["typo"] = "rec";
    r["active"] = numberOr(r.value("active", Value(1)), 1);
    r["used"] = numberOr(r.value("used", Value(0)), 0);
    Value opts = Value::array();
    if (r.contains("options") && r["options"].is_array())
      for (const auto& o : r["options"])
        if (opts.size() < 2) opts.push_back(cleanOption(o));
    r["options"] = std::move(opts);
    // A record still waiting for its number holds a null id here, so a text id counts as altered
    // while a missing one does not.
    if (!keepsAll(rec, r)) differs();
    out.push_back(std::move(r));
  }
  // Numbering in the first pass could hand out an id that a later record already owns.
  if (!unnumbered.empty()) {
    auto held = heldIds(out);
    for (size_t i : unnumbered) out[i]["id"] = freshId(held);
  }
  return out;
}

std::optional<Value> parseGoodsList(const std::string& text) {
  // Both limits are tested on the raw text, before any JSON tree is built.
  if (text.size() > kItemsMaxBytes || !jsonDepthWithin(text, kItemsMaxDepth)) return std::nullopt;
  auto v = parseJson(text);
  if (!v) return std::nullopt;
  return goodsFromValue(*v);
}

int freshMenuId(const Value& list) {
  // Looks only at the list given: add the new record to it before asking for the next id, or the
  // two may coincide.
  auto held = heldIds(list);
  return freshId(held);
}

namespace {
Value newRecord(const Value& list, const char* name, const char* typo) {
  Value r = Value::object();
  r["id"] = freshMenuId(list);
  r["name"] = name;
  r["used"] = 0;
  r["active"] = 1;
  r["options"] = Value::array();
  r["typo"] = typo;
  return r;
}
}  // namespace

Value newHeader(const Value& list) { return newRecord(list, "Раздел", "header"); }
Value newEntry(const Value& list) { return newRecord(list, "Товар", "rec"); }

// Each inner pair begins with a string, which makes the library build an object here and not a
// list of lists.
Value offOption() { return Value{{"status", false}, {"unit", 1}, {"val", 0}, {"price", 0}}; }

// With a Value as the default, a typo of another type simply compares unequal; a plain string
// default would make value() throw.
bool isHeader(const Value& rec) { return rec.is_object() && rec.value("typo", Value("")) == "header"; }
bool isActive(const Value& rec) { return rec.is_object() && onlyNumbers(rec.value("active", Value(1))) == 1; }

std::vector<int> onOptions(const Value& rec) {
  std::vector<int> out;
  if (!rec.is_object() || !rec.contains("options") || !rec["options"].is_array()) return out;
  int i = 0;
  for (const auto& o : rec["options"]) {
    // Counted before the test, so the index matches what lineOption expects: off, on gives {2}.
    ++i;
    if (o.is_object() && o.value("status", Value(false)) == true) out.push_back(i);
  }
  return out;
}

bool hasOnOption(const Value& rec) { return !onOptions(rec).empty(); }

std::vector<Section> sections(const Value& list) {
  std::vector<Section> out;
  if (!list.is_array()) return out;
  // The sections hold copies, so editing them leaves the list alone. A record that is neither
  // header nor "rec" is left out without ending its section.
  for (const auto& r : list) {
    if (isHeader(r))
      out.push_back({r, {}});
    else if (!out.empty() && r.is_object() && r.value("typo", Value("")) == "rec")
      out.back().entries.push_back(r);
  }
  return out;
}

std::string menuRowText(const Value& line, bool justAdded) {
  if (!line.is_object()) return "";
  std::string t =
      toText(line.value("name", Value(""))) + ", " + lineAmount(line) + ", " + moneyString(linePrice(line));
  std::string comm = toText(line.value("comm", Value("")));
  if (!comm.empty()) t += justAdded ? "\n* " + comm : "\n( " + comm + ")";
  return t;
}

std::string tableRowText(const Value& line) {
  if (!line.is_object()) return "";
  std::string t =
      toText(line.value("name", Value(""))) + "\n" + lineAmount(line) + ", " + moneyString(linePrice(line));
  std::string comm = toText(line.value("comm", Value("")));
  if (!comm.empty()) t += "\n( " + comm + ")";
  return t;
}

std::string menuCountText(const Value& line, bool justAdded) {
  // A line just added shows its count as stored; a rebuilt row first turns it into a number
  // through lineCount.
  if (justAdded) return (line.is_object() ? toText(line.value("count", Value(0))) : "0") + " шт";
  return numberText(lineCount(line)) + " шт.";
}

std::string browseOptionsText(const Value& rec) {
  if (!rec.is_object() || !rec.contains("options") || !rec["options"].is_array()) return "";
  std::string t;
  for (const auto& o : rec["options"]) {
    if (!o.is_object()) continue;
    if (!t.empty()) t += "\n";
    t += optionShort(o);
  }
  return t;
}

}  // namespace app::booking
