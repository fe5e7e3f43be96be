#pragma once
// Money texts in roubles and numbers typed by users. Amounts may be numbers or
// texts holding numbers; both read alike.
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Trace.h"
#include "main/Value.h"

namespace app {

// Whole roubles grouped by three ("1 234 567 ₽"); the fraction is dropped.
std::string moneyString(double amount, char separator = ' ', bool html = false);
std::string moneyString(const Value& amount, char separator = ' ', bool html = false);
// Decimal comma and exactly two decimals, cut from the decimal text, never
// rounded ("12,34" for 12.345). A text that holds no number gives "0,00".
std::string formatMoney(double amount);
std::string formatMoney(const Value& amount);
// Kopecks text: one character gets a trailing "0" (5 gives 50).
std::optional<double> formatCopecs(const Value& kopecks);
// The number in a typed text ("1 234,5 ₽" gives 1234.5); 0 when none.
double onlyNumbers(const Value& value, bool keepCommas = false);
// The number made of the decimal digits alone ("12.5 руб." gives 125).
std::optional<double> clearNumber(const Value& value);
double roundUp(double x);
// Cut (not rounded) to two decimals; writes "val=" and the result when it cuts.
double roundTail(double x, eng::Trace* trace = nullptr);
// Integer part and fraction, both with the number's sign.
std::pair<double, double> getFraction(double x);
bool isFraction(double x);  // true when the number is whole
bool isEven(double x);      // true for even whole numbers, negative ones too

}  // namespace app
