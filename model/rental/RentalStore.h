#pragma once
// The rental orders of the run (`RENTAL_ORDERS`) and their documents file
// "rentals.json": a JSON list, oldest first, of rental orders and of the
// older estimates. The file is the rental feature's own; no other feature
// writes it and rental code writes no other store. Entries of any other shape
// are kept in their place, byte for byte.
#include <optional>
#include <string>
#include <vector>

#include "controller/file/LoadSave.h"
#include "main/Env.h"
#include "model/rental/Records.h"

namespace app::rental {

inline constexpr size_t kMaxRentalEntries = 100000;

// The entries of a "rentals.json" text: nothing when it is no JSON list or
// holds more entries than the bound.
std::optional<std::vector<Value>> parseRentals(const std::string& text);
// The rental orders among the entries, in their order.
std::vector<RentalOrder> ordersOf(const std::vector<Value>& entries);

class RentalStore {
 public:
  RentalStore(const Env& env, const LoadSave& saver) : env_(env), saver_(saver) {}

  static constexpr const char* kFile = "rentals.json";

  // The entries as kept in memory, read from the file before the first change.
  const std::vector<Value>& entries();
  bool hasId(const std::string& id);
  // A fresh order id of 16 distinct characters that no entry holds yet.
  std::string newId();
  // Replaces the entry with the order's id, or appends the order when there
  // is none; then writes the file. False when the file could not be written
  // (the store keeps the order, so a save again replaces it).
  bool saveOrder(const RentalOrder& order);
  // Appends any record (an estimate) and writes the file.
  bool append(Value entry);
  // Removes the entry with the id and writes the file.
  bool remove(const std::string& id);
  // The rental orders of the file as it is now, oldest first; none when the
  // file is absent or unreadable.
  std::vector<RentalOrder> readOrders() const;

 private:
  void load();
  bool write();
  Env env_;
  const LoadSave& saver_;
  bool loaded_ = false;
  bool keepAside_ = false;  // the file did not decode: move it away before writing
  std::vector<Value> entries_;
};

}  // namespace app::rental
