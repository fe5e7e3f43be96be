/*
 * Converts the price fields to kopecks and back, formats the area and parts panels, and stores a
 * count into an order, with integer products that saturate instead of overflowing.
 */
#include "model/rental/OrderPrice.h"

#include <climits>

#include "main/Money.h"
#include "model/rental/Calculator.h"

namespace app::rental {
namespace {
// On overflow the operands' signs pick the limit; a zero operand cannot overflow.
long long mulSat(long long a, long long b) {
  long long out = 0;
  if (__builtin_mul_overflow(a, b, &out)) return (a < 0) != (b < 0) ? LLONG_MIN : LLONG_MAX;
  return out;
}
}  // namespace

std::optional<long long> pricePerM2Of(const PriceFields& f) {
  auto r = wholeField(f.roubles);
  if (!r) return std::nullopt;
  // "15" and "5" give 1505, and "15" and "150" give 1650.
  return *r * 100 + wholeField(f.kopecks).value_or(0);
}

std::array<std::string, 2> priceFieldTexts(long long p) {
  if (p <= 0) return {"", ""};
  long long k = p % 100;
  return {std::to_string(p / 100), k == 0 ? "0" : (k < 10 ? "0" : "") + std::to_string(k)};
}

PriceTexts priceTexts(long long square, long long p, long long days) {
  // Kopecks stay whole until the final division: 34 * 1550 = 52700, shown as 527,00.
  const double day = static_cast<double>(mulSat(square, p));
  return {std::to_string(square) + " м²\n" + formatMoney(day / 100),
          formatMoney(day * static_cast<double>(days) / 100) + " ₽"};
}

PriceTexts partsTexts(const SetsCount& c) {
  return {std::to_string(c.blocks) + " ст.\n" + std::to_string(c.pieces) + " эл.",
          numberText(c.rent) + " ₽"};
}

// Reads order.sets and order.square, so both must be current beforehand. squareCharge covers one
// day.
void storeFields(RentalOrder& order, long long p, long long days, const Lesa& lesa) {
  auto c = countItemsAll(order.sets, lesa);
  order.info.days = days;
  if (order.info.startDate) order.info.endDate = nextDate(*order.info.startDate, days);
  order.elementsCount = c.pieces;
  order.elementsCharge = numberValue(c.rent);
  order.pricePerM2 = p;
  order.squareCharge = mulSat(p, order.square);
}

}  // namespace app::rental
