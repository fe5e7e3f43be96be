#pragma once
// A client's food listing: the groups and items below a parent, each turned
// into a `ListingEntry`.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "main/Value.h"

namespace app {

class RunContext;

struct ListingEntry {
  std::string id, type, title;
  Value isActive, parentId, desc;
  Value images = Value::array();
  std::optional<Value> recs;                          // groups: the group's items
  std::optional<Value> price, priority, ingridients;  // items
};

// The entries of a listing reply whose `type` is "ok"; nothing otherwise.
// Elements that are not records with a `header` record are left out.
std::optional<std::vector<ListingEntry>> parseListing(const std::string& text);

class Listing : public eng::Tracked {
 public:
  // Posts "parent=<id>" (an empty body without one) to the setting clientListingUrl.
  Listing(RunContext& app, const std::string& parentId = "", std::function<void()> done = nullptr);

  const std::vector<ListingEntry>& entries() const { return entries_; }

 private:
  RunContext& app_;
  std::vector<ListingEntry> entries_;
  std::function<void()> done_;
};

}  // namespace app
