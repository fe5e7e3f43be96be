#pragma once
// ORDERS: the bookings of every day, kept in "orders.json" as one object of
// day keys, each a list of bookings in the order they were added. The file is
// read back before the store is first used, so a booking made after a restart
// keeps the earlier ones; a file of another shape (the basket's or the
// rentals' of older builds), or one that cannot be read, is kept aside under
// the first free "orders.json.bad", ".bad2", … and never overwritten: while
// it cannot be moved, saves are refused. Records are shared: a form edits the
// very record the store holds, and a later add never moves it.
#include <cstdint>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "controller/file/LoadSave.h"
#include "main/Env.h"
#include "model/booking/BookingOrder.h"

namespace app::booking {

using OrderPtr = std::shared_ptr<BookingOrder>;
using DayList = std::vector<OrderPtr>;
// Day keys in the order the file (or the run) first had them.
using DayTable = std::vector<std::pair<std::string, DayList>>;

// Bounds a hostile "orders.json" cannot get past.
inline constexpr size_t kOrdersMaxBytes = 16 * 1024 * 1024;
inline constexpr int kOrdersMaxDepth = 32;

// The table of a stored text, or nothing when the text is not an object of
// day keys, each a list of bookings (bookingFromJson), within the bounds.
std::optional<DayTable> parseOrders(const std::string& text);
// True when no brackets nest deeper than maxDepth (strings skipped).
bool jsonDepthWithin(const std::string& text, int maxDepth);

class BookingOrders {
 public:
  static constexpr const char* kFile = "orders.json";
  using WallClock = std::function<std::time_t()>;

  // wall: the run's wall clock in seconds (wallNow when none).
  BookingOrders(const Env& env, const LoadSave& saver, WallClock wall = {});

  // The day's list, or an empty one that is not stored.
  DayList getDayOrders(const DateTriple& date);
  // Appends to the day's list (made when the day has none) and saves. False
  // when the save was refused or failed (memory keeps the change; the next
  // save writes it).
  bool addNewOrder(const OrderPtr& order);
  // The entry of the order's day with its id: removed, or replaced by the
  // given record; then saved. An unknown day or id changes and writes
  // nothing (true). False as for addNewOrder.
  bool updateOrder(const OrderPtr& order, bool remove = false);
  // Writes the whole table; false when the file could not be written, or
  // when a damaged file that must not be overwritten could not be kept aside.
  bool saveOrders();

  // Days of the month (1..31) that hold at least one booking.
  std::set<int> bookedDays(int month, int year);
  bool holds(const DateTriple& date, std::int64_t id);
  // A booking id: the wall clock's second, or one more than the last id given
  // when that is not larger, and never one the day's list holds.
  std::int64_t newId(const DateTriple& date);

  // Reads the file now unless it was read already.
  void load();
  const DayTable& table();

 private:
  DayList* find(const std::string& key);
  Env env_;
  const LoadSave& saver_;
  WallClock wall_;
  bool loaded_ = false;
  bool keepAside_ = false;  // the file holds no bookings and is still in place
  DayTable days_;
  std::map<std::string, size_t> index_;
  std::int64_t lastId_ = 0;
};

}  // namespace app::booking
