/*
 * Turns amounts into rouble texts and typed texts back into numbers. The formatters cut decimal
 * text instead of doing arithmetic, so plainDecimal, which never yields an exponent, stands under
 * formatMoney, roundTail and the large values of moneyString. The overloads for Value read the
 * number first, take 0 when there is none, and hand over to the overloads for double.
 */
#include "main/Money.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace app {

namespace {

// Decimal text of a number: numberText's digits, but never an exponent, so
// that money texts always have the "integer.fraction" shape.
std::string plainDecimal(double x) {
  std::string t = numberText(x);
  if (t.find_first_of("eE") == std::string::npos) return t;
  char buf[400];
  // Exponents appear for tiny and for huge numbers. Tiny ones get 20 decimals to keep their
  // digits, huge ones 2, and 400 characters hold even the largest double. 1e-30 prints as zeros
  // only and is trimmed to "0".
  std::snprintf(buf, sizeof buf, "%.*f", std::abs(x) < 1 ? 20 : 2, x);
  std::string s = buf;
  if (s.find('.') != std::string::npos) {
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
  }
  return s;
}

std::string integerText(double x) {
  double t = std::trunc(x);
  // Also catches -0.4, which truncates to negative zero, so the text has no stray minus.
  if (t == 0) return "0";
  // 9e18 lies just under the limit of long long; casting a larger value would be undefined.
  if (std::abs(t) < 9e18) return std::to_string(static_cast<long long>(t));
  return plainDecimal(t);
}

}  // namespace

std::string moneyString(double amount, char separator, bool html) {
  if (!std::isfinite(amount)) amount = 0;
  const std::string digits = integerText(amount);
  std::string taken;
  int counter = 1;
  // Groups are counted from the units, so the text is built backwards: 1234 is collected as "432
  // 1" and reversed to "1 234".
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (counter <= 3) {
      taken += *it;
      ++counter;
    } else {
      taken += separator;
      taken += *it;
      // The digit just added is the first of its group.
      counter = 2;
    }
  }
  std::reverse(taken.begin(), taken.end());
  if (!html) return taken + " ₽";
  std::string out;
  for (char c : taken) out += c == ' ' ? std::string("&nbsp;") : std::string(1, c);
  return out + "&nbsp;₽";
}

std::string moneyString(const Value& amount, char separator, bool html) {
  return moneyString(toNumber(amount).value_or(0), separator, html);
}

std::string formatMoney(double amount) {
  if (!std::isfinite(amount)) amount = 0;
  // Works on the decimal text: 3.35 is 3.34999... in binary, and a cut by
  // multiplying and flooring would give "3,34".
  const std::string text = plainDecimal(amount);
  size_t dot = text.find('.');
  if (dot == std::string::npos) return text + ",00";
  // "12.345" gives "34"; "12.3" gives "3", which is padded to "30".
  std::string frac = text.substr(dot + 1, 2);
  if (frac.size() == 1) frac += "0";
  return text.substr(0, dot) + "," + frac;
}

std::string formatMoney(const Value& amount) { return formatMoney(toNumber(amount).value_or(0)); }

std::optional<double> formatCopecs(const Value& kopecks) {
  std::string t = toText(kopecks);
  if (t.size() == 1) t += "0";
  return parseNumber(t);
}

double onlyNumbers(const Value& value, bool keepCommas) {
  std::string text = toText(value);
  std::replace(text.begin(), text.end(), ',', '.');
  std::string kept;
  for (char c : text)
    if ((c >= '0' && c <= '9') || c == '.' || (keepCommas && c == ',')) kept += c;
  // A decimal number: digits with at most one point, and at least one digit.
  if (std::count(kept.begin(), kept.end(), '.') > 1) return 0;
  if (kept.find_first_of("0123456789") == std::string::npos) return 0;
  return parseNumber(kept).value_or(0);
}

std::optional<double> clearNumber(const Value& value) {
  std::string digits;
  for (char c : toText(value))
    if (c >= '0' && c <= '9') digits += c;
  if (digits.empty()) return std::nullopt;
  return parseNumber(digits);
}

double roundUp(double x) { return std::ceil(x); }

double roundTail(double x, eng::Trace* trace) {
  const std::string text = plainDecimal(x);
  size_t dot = text.find('.');
  // With two decimals or fewer the number comes back untouched and no console line is written.
  if (dot == std::string::npos || text.size() - dot - 1 <= 2) return x;
  // The point and two digits are kept, so 2.999 becomes 2.99.
  double cut = parseNumber(text.substr(0, dot + 3)).value_or(x);
  if (trace) trace->console("val=" + numberText(cut));
  return cut;
}

std::pair<double, double> getFraction(double x) {
  double ip = 0;
  double frac = std::modf(x, &ip);
  return {ip, frac};
}

// Infinity has a zero fraction under modf, so it must be ruled out separately.
bool isFraction(double x) { return std::isfinite(x) && getFraction(x).second == 0; }

bool isEven(double x) { return isFraction(x) && std::fmod(x, 2) == 0; }

}  // namespace app
