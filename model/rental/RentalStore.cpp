/*
 * Keeps the entries of one JSON list in memory and writes the whole list back after each change.
 * The file is read once, by the first call that needs the entries, so load() has to run before
 * entries_ is touched. Content that does not parse leaves the list empty and sets a flag that
 * makes write() move the file away first. readOrders() bypasses this copy and decodes the file
 * afresh.
 */
#include "model/rental/RentalStore.h"

#include "controller/file/Files.h"
#include "main/Random.h"

namespace app::rental {

std::optional<std::vector<Value>> parseRentals(const std::string& text) {
  auto j = parseJson(text);
  if (!j || !j->is_array() || j->size() > kMaxRentalEntries) return std::nullopt;
  std::vector<Value> out;
  out.reserve(j->size());
  for (auto& e : *j) out.push_back(std::move(e));
  return out;
}

std::vector<RentalOrder> ordersOf(const std::vector<Value>& entries) {
  std::vector<RentalOrder> out;
  for (const auto& e : entries)
    if (RentalOrder::isOrder(e)) out.push_back(RentalOrder::fromJson(e));
  return out;
}

void RentalStore::load() {
  if (loaded_) return;
  // Set before the read, so a missing or undecodable file is not tried again by this store.
  loaded_ = true;
  auto path = env_.fs.path(kFile, eng::Dir::Documents);
  auto bytes = env_.fs.read(path);
  if (!bytes) return;  // no orders yet
  if (auto entries = parseRentals(*bytes)) {
    entries_ = std::move(*entries);
  } else {
    env_.console("@ rental: rentals.json is no list of orders; it is kept aside before the next save");
    keepAside_ = true;
  }
}

const std::vector<Value>& RentalStore::entries() {
  load();
  return entries_;
}

bool RentalStore::hasId(const std::string& id) {
  for (const auto& e : entries())
    if (e.is_object() && e.contains("id") && e["id"] == id) return true;
  return false;
}

std::string RentalStore::newId() {
  for (;;) {
    std::string id = randomString(16);
    if (!hasId(id)) return id;
  }
}

bool RentalStore::write() {
  if (keepAside_) {
    // Never write over what may still be recovered by hand.
    if (!app::keepAside(env_, kFile, "rental")) return false;
    // Cleared only once the move has succeeded; after a failed one this save is refused and the
    // next save tries the move again.
    keepAside_ = false;
  }
  Value list = Value::array();
  for (const auto& e : entries_) list.push_back(e);
  return saver_.saveTable(list, kFile);
}

bool RentalStore::saveOrder(const RentalOrder& order) {
  load();
  Value j = order.toJson();
  bool placed = false;
  // There is no early exit: if several entries hold the id, each of them is overwritten with the
  // order.
  for (auto& e : entries_)
    if (e.is_object() && e.contains("id") && e["id"] == order.id) {
      e = j;
      placed = true;
    }
  if (!placed) entries_.push_back(std::move(j));
  return write();
}

bool RentalStore::append(Value entry) {
  load();
  entries_.push_back(std::move(entry));
  return write();
}

bool RentalStore::remove(const std::string& id) {
  load();
  std::erase_if(entries_, [&](const Value& e) { return e.is_object() && e.contains("id") && e["id"] == id; });
  return write();
}

std::vector<RentalOrder> RentalStore::readOrders() const {
  auto bytes = env_.fs.read(env_.fs.path(kFile, eng::Dir::Documents));
  if (!bytes) return {};
  auto entries = parseRentals(*bytes);
  return entries ? ordersOf(*entries) : std::vector<RentalOrder>{};
}

}  // namespace app::rental
