/*
 * Holds the bookings of all days in memory and writes the whole table to disk after a change.
 * days_ keeps the order of the days and index_ maps a day key to its position there; days are
 * never removed, so positions stay valid. Lookups go through find(), which loads the file first.
 * When the file cannot be used, the table starts empty and saveOrders writes nothing until that
 * file has been moved aside.
 */
#include "model/booking/Orders.h"

#include <algorithm>

#include "main/Dates.h"
#include "controller/file/Files.h"

namespace app::booking {

bool jsonDepthWithin(const std::string& text, int maxDepth) {
  int depth = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      // The character after a backslash is skipped, so an escaped quote does not end the string
      // and expose its brackets to the count.
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // {"a":[1]} reaches 2. Whether the brackets match is left to the parser.
      if (++depth > maxDepth) return false;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return true;
}

std::optional<DayTable> parseOrders(const std::string& text) {
  if (text.size() > kOrdersMaxBytes || !jsonDepthWithin(text, kOrdersMaxDepth)) return std::nullopt;
  auto v = parseJson(text);
  if (!v || !v->is_object()) return std::nullopt;
  DayTable out;
  for (auto it = v->begin(); it != v->end(); ++it) {
    if (!it.value().is_array()) return std::nullopt;
    DayList list;
    for (const auto& rec : it.value()) {
      auto o = bookingFromJson(rec);
      // One bad booking refuses the whole table: dropping just that one would lose it at the next
      // save.
      if (!o) return std::nullopt;
      list.push_back(std::make_shared<BookingOrder>(std::move(*o)));
    }
    out.emplace_back(it.key(), std::move(list));
  }
  return out;
}

// saver is kept by reference and must outlive this object; env is copied.
BookingOrders::BookingOrders(const Env& env, const LoadSave& saver, WallClock wall)
    : env_(env),
      saver_(saver),
      wall_(wall ? std::move(wall) : WallClock([] { return wallNow(); })) {}

void BookingOrders::load() {
  if (loaded_) return;
  // Set before reading, so a failed read is not tried again on the next lookup.
  loaded_ = true;
  const auto path = env_.fs.path(kFile, eng::Dir::Documents);
  auto bytes = env_.fs.read(path);
  if (!bytes && !env_.fs.exists(path)) return;  // no bookings yet
  auto table = bytes ? parseOrders(*bytes) : std::nullopt;
  if (!table) {
    env_.console(std::string("@ ORDERS: ") + kFile + (bytes ? " holds no bookings" : " cannot be read"));
    keepAside_ = !keepAside(env_, kFile, "ORDERS");
    return;
  }
  days_ = std::move(*table);
  for (size_t i = 0; i < days_.size(); ++i) index_[days_[i].first] = i;
}

const DayTable& BookingOrders::table() {
  load();
  return days_;
}

DayList* BookingOrders::find(const std::string& key) {
  load();
  auto it = index_.find(key);
  // Points into days_, so it holds only until addNewOrder appends another day.
  return it == index_.end() ? nullptr : &days_[it->second].second;
}

DayList BookingOrders::getDayOrders(const DateTriple& date) {
  DayList* list = find(dayKey(date));
  // The list is a copy but its records are shared: an edit to a record reaches the store, an edit
  // to the list does not.
  return list ? *list : DayList{};
}

bool BookingOrders::addNewOrder(const OrderPtr& order) {
  if (!order) return true;
  std::string key = dayKey(order->date);
  DayList* list = find(key);
  if (!list) {
    // Must come before the append, while size() is still the position the new day will get.
    index_[key] = days_.size();
    days_.emplace_back(key, DayList{});
    list = &days_.back().second;
  }
  list->push_back(order);
  return saveOrders();
}

bool BookingOrders::updateOrder(const OrderPtr& order, bool remove) {
  if (!order) return true;
  // Searches the day of the order's present date, so that date must be the one it was stored
  // under.
  DayList* list = find(dayKey(order->date));
  if (!list) return true;
  bool changed = false;
  // Every entry with the id is handled; erase moves the next one into place.
  for (size_t i = 0; i < list->size();) {
    if ((*list)[i]->id != order->id) {
      ++i;
      continue;
    }
    changed = true;
    if (remove) {
      list->erase(list->begin() + static_cast<long>(i));
    } else {
      (*list)[i] = order;
      ++i;
    }
  }
  // Passing the stored record itself also counts as a change, which is how edits made in place get
  // saved.
  return !changed || saveOrders();
}

bool BookingOrders::saveOrders() {
  // Without this, a save before the first lookup would replace the existing file with an empty
  // table.
  load();
  // A damaged file is never written over: it goes aside first, or nothing is written.
  if (keepAside_) {
    if (!keepAside(env_, kFile, "ORDERS")) return false;
    keepAside_ = false;
  }
  Value all = Value::object();
  // A day whose last booking was removed is still written, as an empty list.
  for (const auto& [key, list] : days_) {
    Value arr = Value::array();
    for (const auto& o : list) arr.push_back(toJson(*o));
    all[key] = std::move(arr);
  }
  return saver_.saveTable(all, kFile);
}

std::set<int> BookingOrders::bookedDays(int month, int year) {
  std::set<int> out;
  for (int d = 1; d <= 31; ++d)
    if (DayList* list = find(dayKey({d, month, year})); list && !list->empty()) out.insert(d);
  return out;
}

bool BookingOrders::holds(const DateTriple& date, std::int64_t id) {
  DayList* list = find(dayKey(date));
  return list && std::any_of(list->begin(), list->end(), [id](const OrderPtr& o) { return o->id == id; });
}

// The id is the wall clock's second only as a start: it must be unique, not a
// date, so it never repeats one given before in this run or held by the day.
std::int64_t BookingOrders::newId(const DateTriple& date) {
  // With the clock at 1000 and lastId_ at 1000 this starts from 1001, and gives 1002 if the day
  // holds 1001. lastId_ starts at 0 in each run, so ids from earlier runs are caught by holds().
  std::int64_t id = std::max<std::int64_t>(wall_(), lastId_ + 1);
  while (holds(date, id)) ++id;
  lastId_ = id;
  return id;
}

}  // namespace app::booking
