#pragma once
// The goods list ("items.json", ITEMS_OBJ): section headers, each followed by
// its goods entries (MenuRecord), from which event menus are chosen; and the
// texts the menu rows show.
#include <optional>
#include <string>
#include <vector>

#include "main/Value.h"

namespace app::booking {

// Bounds a hostile "items.json" cannot get past.
inline constexpr size_t kItemsMaxBytes = 8 * 1024 * 1024;
inline constexpr int kItemsMaxDepth = 16;
inline constexpr int kMaxMenuId = 99999999;

// Ids beyond this are no whole number a double holds exactly.
inline constexpr long long kMaxWholeId = 9000000000000000;

// The records of a stored goods list in the shape the views read: every
// object of the list, one without a whole id given a fresh one; options are
// cut to two, each with a flag `status` and numbers `unit`, `val`, `price`
// (a text with a decimal comma, "0,3", is 0.3). changed, when given, tells
// whether writing the result back would lose or alter anything the list held
// (an entry that is no record, a third option, a value made a number). Nothing
// for a value that is no list.
std::optional<Value> goodsFromValue(const Value& v, bool* changed = nullptr);
std::optional<Value> parseGoodsList(const std::string& text);

// A new header ("Раздел") or entry ("Товар") whose id the list does not hold.
Value newHeader(const Value& list);
Value newEntry(const Value& list);
// An id of 1..99999999 that the list does not hold, from the run's one generator.
int freshMenuId(const Value& list);
// The option a new or short entry gets: off, amount 0, unit 1, price 0.
Value offOption();

bool isHeader(const Value& rec);
bool isActive(const Value& rec);
// Has options and not both of them off.
bool hasOnOption(const Value& rec);
// The indexes (1-based) of the options that are on.
std::vector<int> onOptions(const Value& rec);

// A section of the goods list: its header and the entries up to the next one.
struct Section {
  Value header;
  std::vector<Value> entries;
};
// Entries before the first header belong to no section.
std::vector<Section> sections(const Value& list);

// Menu row texts. The left text is the name, ", ", the amount, ", " and the
// price as money; a comment follows on a line of its own as "* comment" for
// a line just added, as "( comment)" for a row rebuilt from the line.
std::string menuRowText(const Value& line, bool justAdded);
// "3 шт" just added, "2.5 шт." rebuilt.
std::string menuCountText(const Value& line, bool justAdded);
// The booking form's menu table: the name, then the amount and the price on
// a line of their own, then "( comment)".
std::string tableRowText(const Value& line);
// The one-list chooser's right-hand text: both options as "200гр 350 ₽".
std::string browseOptionsText(const Value& rec);

}  // namespace app::booking
