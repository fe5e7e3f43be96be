#pragma once
// The older, simpler rental order: one element list without sets, a day
// rent, an optional total of the user's and a contact card; it is mailed as
// an HTML table and saved into the rental store beside the orders.
#include <optional>
#include <string>

#include "model/rental/Records.h"
#include "model/rental/Tables.h"

namespace app::rental {

struct EstimateContact {
  std::string name, address, email, phone;
  Value source = Value::object();

  static EstimateContact fromJson(const Value& j);
  Value toJson() const;
};

struct RentalEstimate {
  double days = 0;
  double price = 0;      // day rent of the elements in roubles
  double userPrice = 0;  // the user's total; equal to price while none is set
  Items items;
  long long count = 0;  // pieces of all entries
  EstimateContact info;
  long long wCount = 0, hCount = 0;
  double element = 0;  // number of parts, for the mail
  std::optional<Value> date;
  Value source = Value::object();

  static RentalEstimate fromJson(const Value& j);
  Value toJson() const;
};

// The total the header shows: the user's own when one is set, else price × days.
double estimateTotal(const RentalEstimate& e);
// "10д, 5000 ₽".
std::string estimateHeader(const RentalEstimate& e);
// "2 стак, 14 дет.".
std::string estimateSubHeader(const RentalEstimate& e);
// Sums the entries' counts into `count`.
void recount(RentalEstimate& e);

// The mail's HTML body, every text in it escaped.
std::string estimateHtml(const RentalEstimate& e, const std::string& address, const Lesa& lesa);

// Only the characters a dialler takes: digits, "+", "*" and "#".
std::string dialable(const std::string& phone);

}  // namespace app::rental
