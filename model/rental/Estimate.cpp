/*
 * Reads and writes the estimate record and produces its texts: the header lines, the HTML mail
 * body and a dialable phone number. Reading keeps the whole source object, and writing lays the
 * known members over it, so members unknown here survive a round trip. The stored piece count is
 * taken as it is until recount replaces it, and both the header and the mail get their sum from
 * estimateTotal.
 */
#include "model/rental/Estimate.h"

#include <cmath>

#include "main/Encoding.h"

namespace app::rental {
namespace {

std::string textOf(const Value& j, const char* key) {
  if (!j.is_object()) return "";
  auto it = j.find(key);
  return it == j.end() ? "" : toText(*it);
}

// Values that are missing, unreadable, not finite or of 1e12 and above become 0, which also keeps
// the casts to long long in fromJson within range.
double numberOf(const Value& j, const char* key) {
  if (!j.is_object()) return 0;
  auto it = j.find(key);
  if (it == j.end()) return 0;
  auto n = toNumber(*it);
  return n && std::isfinite(*n) && std::fabs(*n) < 1e12 ? *n : 0;
}

}  // namespace

EstimateContact EstimateContact::fromJson(const Value& j) {
  EstimateContact c;
  c.name = textOf(j, "name");
  c.address = textOf(j, "address");
  c.email = textOf(j, "email");
  c.phone = textOf(j, "phone");
  if (j.is_object()) c.source = j;
  return c;
}

Value EstimateContact::toJson() const {
  Value j = Value::object();
  j["name"] = name;
  j["address"] = address;
  j["email"] = email;
  j["phone"] = phone;
  return over(source, std::move(j));
}

RentalEstimate RentalEstimate::fromJson(const Value& j) {
  RentalEstimate e;
  e.days = numberOf(j, "days");
  e.price = numberOf(j, "price");
  // An absent user total takes the day price, because equality of the two is how estimateTotal
  // recognises that none was set.
  e.userPrice = j.is_object() && j.contains("userPrice") ? numberOf(j, "userPrice") : e.price;
  if (j.is_object() && j.contains("items")) e.items = itemsOf(j["items"]);
  e.count = static_cast<long long>(numberOf(j, "count"));
  if (j.is_object() && j.contains("info")) e.info = EstimateContact::fromJson(j["info"]);
  e.wCount = static_cast<long long>(numberOf(j, "wCount"));
  e.hCount = static_cast<long long>(numberOf(j, "hCount"));
  e.element = numberOf(j, "element");
  if (j.is_object() && j.contains("date") && j["date"].is_object()) e.date = j["date"];
  if (j.is_object()) e.source = j;
  return e;
}

Value RentalEstimate::toJson() const {
  Value j = Value::object();
  j["days"] = numberValue(days);
  j["price"] = numberValue(price);
  j["userPrice"] = numberValue(userPrice);
  j["items"] = itemsValue(items);
  j["count"] = count;
  j["info"] = info.toJson();
  j["wCount"] = wCount;
  j["hCount"] = hCount;
  j["element"] = numberValue(element);
  // An unset date is left out of the fresh object, so a date member in the source stays as it was.
  if (date) j["date"] = *date;
  return over(source, std::move(j));
}

// With price 500 and 10 days, a userPrice of 500 gives 5000, while a userPrice of 4500 is itself
// the total and is not multiplied by the days.
double estimateTotal(const RentalEstimate& e) {
  return e.userPrice == e.price ? e.price * e.days : e.userPrice;
}

std::string estimateHeader(const RentalEstimate& e) {
  return numberText(e.days) + "д, " + numberText(estimateTotal(e)) + " ₽";
}

// The first number is the count of list entries; the second is the stored count, so run recount
// after changing the items.
std::string estimateSubHeader(const RentalEstimate& e) {
  return std::to_string(e.items.size()) + " стак, " + std::to_string(e.count) + " дет.";
}

// Starts from zero, so repeated calls give the same result; element, the number shown in the mail,
// is not touched.
void recount(RentalEstimate& e) {
  e.count = 0;
  for (const auto& i : e.items) e.count += i.count;
}

// The object line uses the address argument, not the one in e.info. Names, prices and the address
// come from data and are escaped before they enter the markup.
std::string estimateHtml(const RentalEstimate& e, const std::string& address, const Lesa& lesa) {
  std::string h = "<h2>Смета по аренде лесов</h2>Объект: " + htmlEscape(address) +
                  "<br>Секции: " + std::to_string(e.wCount) + "x" + std::to_string(e.hCount) +
                  ", Деталей: " + htmlEscape(numberText(e.element)) +
                  "<br>Количество дней: " + numberText(e.days) +
                  "<br><b>Итого: " + numberText(estimateTotal(e)) + " руб.</b><br><br>";
  h += "<table border='1' cellpadding='5' cellspacing='0'><tr>";
  for (const char* head : {"Деталь", "Стоимость", "Количество"})
    h += std::string("<td bgcolor='#cccccc' align='center' valign='middle'>") + head + "</td>";
  h += "</tr>";
  for (const auto& i : e.items) {
    // An id without an element still gets its row, with "0" as the price; the price column is per
    // element, not multiplied by the count.
    const auto* el = elementOf(lesa, i.id);
    h += "<tr><td>" + htmlEscape(elementName(lesa, i.id)) + "</td><td>" +
         htmlEscape(el ? toText(el->price) : "0") + "</td><td>" + std::to_string(i.count) + "</td></tr>";
  }
  h += "</table>";
  return h;
}

// Order is kept and the rest dropped: "+1 (23) 4#" becomes "+1234#".
std::string dialable(const std::string& phone) {
  std::string out;
  for (char c : phone)
    if ((c >= '0' && c <= '9') || c == '+' || c == '*' || c == '#') out += c;
  return out;
}

}  // namespace app::rental
