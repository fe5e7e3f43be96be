/*
 * Decodes the element list and the section kinds from JSON, caches them for the run, and counts
 * pieces, rent and blocks. Each table is filled on first access from its documents file, failing
 * that from the resource copy, and failing that as an empty table, so callers get a table in every
 * case. An element's id is its position from 1, which the name and price lookups rely on. Saving
 * encodes the cached table as a whole.
 */
#include "model/rental/Tables.h"

#include <cmath>

#include "controller/file/File.h"
#include "main/Narrow.h"

namespace app::rental {

SectionKind* Sections::find(const std::string& key) {
  for (auto& [k, kind] : kinds)
    if (k == key) return &kind;
  return nullptr;
}

const SectionKind* Sections::find(const std::string& key) const {
  // The non-const overload only searches, so casting const away here modifies nothing.
  return const_cast<Sections*>(this)->find(key);
}

Value Sections::toJson() const {
  // Starting from the decoded source keeps members that were no objects, and so never became
  // kinds, in the saved file.
  Value j = source.is_object() ? source : Value::object();
  for (const auto& [k, kind] : kinds) j[k] = kind.toJson();
  return j;
}

std::optional<Lesa> decodeLesa(const Value& j) {
  if (!j.is_array() || j.size() > kMaxElements) return std::nullopt;
  Lesa out;
  out.reserve(j.size());
  for (const auto& e : j) {
    // One entry that is no object rejects the whole list: skipping it would shift the ids of all
    // elements after it.
    if (!e.is_object()) return std::nullopt;
    out.push_back(RentalElement::fromJson(e));
    // The position is the id every list refers to.
    out.back().id = static_cast<long long>(out.size());
  }
  return out;
}

namespace {
// The entries of a kind's list that keep its pieces within kMaxKindPieces, in
// file order. A missing or non-numeric count reads as 0, as any entry's does.
Value keptItems(const Value& items, size_t& leftOut) {
  Value kept = Value::array();
  long long pieces = 0;
  for (const auto& e : items) {
    if (e.is_object() && e.contains("count")) {
      if (auto n = toNumber(e["count"])) {
        // The room left shrinks with each counted entry: after 29990 pieces a count of 11 is left
        // out, yet a later 10 still fits. A count of 10.9 is floored to 10 for this sum only; the
        // entry itself is kept as it stands.
        auto whole = narrow<long long>(std::floor(*n), 0, kMaxKindPieces - pieces);
        if (!whole) {
          ++leftOut;
          continue;
        }
        pieces += *whole;
      }
    }
    kept.push_back(e);
  }
  return kept;
}
}  // namespace

std::optional<Sections> decodeSections(const Value& j, size_t* leftOut) {
  if (!j.is_object() || j.size() > kMaxKinds) return std::nullopt;
  Sections s;
  s.source = j;
  if (leftOut) *leftOut = 0;
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (!it->is_object()) continue;
    const Value* kindJson = &*it;
    // Declared outside the block below because kindJson may point to it until fromJson() has read
    // it. The kind is copied only when an entry was left out.
    Value kept;
    if (it->contains("items") && (*it)["items"].is_array()) {
      size_t dropped = 0;
      Value items = keptItems((*it)["items"], dropped);
      if (dropped) {
        kept = *it;
        kept["items"] = std::move(items);
        kindJson = &kept;
        if (leftOut) *leftOut += dropped;
      }
    }
    auto kind = SectionKind::fromJson(*kindJson);
    if (kind.items.size() > kMaxKindItems) return std::nullopt;
    s.kinds.emplace_back(it.key(), std::move(kind));
  }
  return s;
}

std::optional<Lesa> parseLesa(const std::string& text) {
  auto j = parseJson(text);
  if (!j) return std::nullopt;
  return decodeLesa(*j);
}

std::optional<Sections> parseSections(const std::string& text) {
  auto j = parseJson(text);
  if (!j) return std::nullopt;
  return decodeSections(*j);
}

Value lesaValue(const Lesa& lesa) {
  Value a = Value::array();
  for (const auto& e : lesa) a.push_back(e.toJson());
  return a;
}

const RentalElement* elementOf(const Lesa& lesa, long long id) {
  // Ids start at 1: in a list of three, id 3 reads index 2, while 0 and 4 give null.
  if (id < 1 || id > static_cast<long long>(lesa.size())) return nullptr;
  return &lesa[static_cast<size_t>(id - 1)];
}

std::string elementName(const Lesa& lesa, long long id) {
  if (const auto* e = elementOf(lesa, id)) return e->name;
  return "#" + std::to_string(id);
}

double elementPrice(const Lesa& lesa, long long id) {
  const auto* e = elementOf(lesa, id);
  return e ? e->priceNumber() : 0;
}

ItemsCount countItems(const Items& items, const Lesa& lesa) {
  ItemsCount c;
  for (const auto& e : items) {
    c.pieces += e.count;
    // An id the list lacks still adds its pieces, but no rent.
    c.rent += elementPrice(lesa, e.id) * static_cast<double>(e.count);
  }
  return c;
}

SetsCount countItemsAll(const std::vector<RentalSet>& sets, const Lesa& lesa) {
  SetsCount c;
  for (const auto& s : sets) {
    auto i = countItems(s.items, lesa);
    c.pieces += i.pieces;
    c.rent += i.rent;
    // A set with wCount 3 and hCount 2 adds 6 blocks; its pieces and rent come from the items as
    // stored, not multiplied by the blocks.
    c.blocks += s.wCount * s.hCount;
  }
  return c;
}

std::optional<Value> RentalTables::loadFile(const std::string& name) {
  // The documents copy, or the factory copy written there on first use.
  return File(env_, name).load();
}

Lesa& RentalTables::LESA() {
  if (!lesa_) {
    if (auto j = loadFile(kLesaFile)) lesa_ = decodeLesa(*j);
    if (!lesa_) {
      env_.console("@ rental: lesa.json is no element list; the factory list is used");
      if (auto j = saver_.loadTable(env_.interfaceDir() + kLesaFile, eng::Dir::Resource))
        lesa_ = decodeLesa(*j);
    }
    // The empty list also fills the cache, so the two files are not tried again on every call.
    if (!lesa_) lesa_ = Lesa{};
  }
  return *lesa_;
}

Sections& RentalTables::sections() {
  if (!sections_) {
    size_t leftOut = 0;
    if (auto j = loadFile(kSectionsFile)) sections_ = decodeSections(*j, &leftOut);
    if (leftOut)
      env_.console("@ rental: sections.json: " + std::to_string(leftOut) +
                   " entries left out: a negative count, or more than " + std::to_string(kMaxKindPieces) +
                   " pieces in a block");
    if (!sections_) {
      env_.console("@ rental: sections.json is no table of kinds; the factory kinds are used");
      // No counter is passed here, so entries left out of the factory copy are not reported.
      if (auto j = saver_.loadTable(env_.interfaceDir() + kSectionsFile, eng::Dir::Resource))
        sections_ = decodeSections(*j);
    }
    if (!sections_) sections_ = Sections{};
  }
  return *sections_;
}

bool RentalTables::saveLesa() { return saver_.saveTable(lesaValue(LESA()), kLesaFile); }
bool RentalTables::saveSections() { return saver_.saveTable(sections().toJson(), kSectionsFile); }

}  // namespace app::rental
