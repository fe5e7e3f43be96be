/*
 * Holds the status and month texts and builds written dates from them. Statuses and months count
 * from 1 and the arrays from 0, so each lookup checks the range before it subtracts one.
 */
#include "model/rental/Vocabulary.h"

namespace app::rental {

const std::array<OrderStatus, 5> orderStatus_objects = {{
    {"Потенциальный заказ", "orderRecBG_1"},
    {"Отгружен полностью", "orderRecBG_2"},
    {"Отгружен частично", "orderRecBG_3"},
    {"Возврат полный", "orderRecBG_4"},
    {"Возврат частичный", "orderRecBG_5"},
}};

const OrderStatus& statusOf(long long status) {
  // Status 3 reads position 2; 0 and 9 both become 1 and read position 0.
  if (status < 1 || status > 5) status = 1;
  return orderStatus_objects[static_cast<size_t>(status - 1)];
}

const std::array<const char*, 12> monthNamesShort = {"янв.", "фев.", "марта", "апр.", "мая",   "июня",
                                                     "июля", "авг.", "сент.", "окт.", "нояб.", "дек."};

namespace {
std::string dateText(const DateTriple& d, const char* month) {
  return std::to_string(d.day) + " " + month + " " + std::to_string(d.year);
}
}  // namespace

std::string shortDateText(const DateTriple& d) {
  // The array is read only after the range check passes. Month 13 passes an empty name, which
  // leaves two spaces between day and year.
  return dateText(d, d.month >= 1 && d.month <= 12 ? monthNamesShort[d.month - 1] : "");
}

std::string longDateText(const DateTriple& d) { return dateText(d, monthName(d.month)); }

}  // namespace app::rental
