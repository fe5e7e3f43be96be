#pragma once
// The order layer's money: the price of a square metre in whole kopecks from
// its roubles and kopecks fields, the area's price for a day and for the
// whole rent, and what a count or a save stores into the order.
#include <array>
#include <optional>
#include <string>

#include "model/rental/Records.h"
#include "model/rental/Tables.h"

namespace app::rental {

struct PriceFields {
  std::string roubles, kopecks, days;
};

// Kopecks of a square metre: nothing when the roubles are no whole number;
// kopecks that are empty or no whole number count as 0 and are not capped at 99.
std::optional<long long> pricePerM2Of(const PriceFields& f);
// The fields of a stored price: 1505 gives "15" and "05", 1550 "15" and
// "50", 1500 "15" and "0"; no price gives two empty fields.
std::array<std::string, 2> priceFieldTexts(long long pricePerM2);

// The split header after a count: the area over its price for a day, and
// the whole rent: "34 м²\n527,00" and "5270,00 ₽".
struct PriceTexts {
  std::string left, right;
};
PriceTexts priceTexts(long long square, long long pricePerM2, long long days);
// The parts panel: blocks " ст.\n" pieces " эл.", and the day rent " ₽".
PriceTexts partsTexts(const SetsCount& c);

// Stores a count's values into the order: pieces and rent, days, the end
// date, the price and the area's charge (kopecks, saturating).
void storeFields(RentalOrder& order, long long pricePerM2, long long days, const Lesa& lesa);

}  // namespace app::rental
