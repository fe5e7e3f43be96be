#pragma once
// The guest-card service's records as the terminal reads them. Replies come
// from outside, so every reader is tolerant: a missing or mistyped list reads
// as empty, a missing text as "", a number given as its decimal text as the
// number. Names and other shown texts are cut to eng::utf8::kShownLetters.
#include <optional>
#include <string>

#include "main/Value.h"

namespace app {

// One entry of the company list: `name` and its `terminals`.
struct Company {
  Value record;
  explicit Company(Value r) : record(std::move(r)) {}
  std::string name() const;
  const Value& terminals() const;  // always a list (a member of record)
  // The `companies` list of a "process/companies" reply (always a list).
  static const Value& list(const Value& reply);
  // The `email` of the reply's `user` ("" when absent).
  static std::string userEmail(const Value& reply);
};

// One outlet of a company: `id` and `name`.
struct Terminal {
  Value record;
  explicit Terminal(Value r) : record(std::move(r)) {}
  std::string id() const;  // decimal text of the id ("" when absent)
  std::string name() const;
};

// One entry of the tariff list.
struct Tariff {
  Value record;
  explicit Tariff(Value r) : record(std::move(r)) {}
  std::string id() const;
  std::string name() const;
  std::optional<double> price() const;  // a number or numeric text
  std::string priceText() const;        // "250 ₽"; the text as given when not numeric
  bool isGroup() const;                 // `type` "group": a heading look only
  bool isPass() const;                  // `pass` is the text "1"
  double discount() const;              // percent; 0 when absent or not numeric
  std::string discountType() const;
  // A discount above 0 on a tariff that is not a pass asks for the purchase sum.
  bool asksSum() const { return !isPass() && discount() > 0; }
  // Only the type "discount" sends the purchase sum with the visit.
  bool sendsSum() const { return discountType() == "discount"; }
  // The `tariffs` list of a tariff reply (always a list, a member of the reply).
  static const Value& list(const Value& reply);
};

// A member of a record as text: texts as they are, numbers by their shortest
// text, anything else (or a missing member, or no record) "".
std::string memberText(const Value& record, const char* name);

// What every card reader hands on: the code and its type "nfc", "qr" or "bar".
struct CardRead {
  std::string code;
  std::string type = "nfc";
  bool operator==(const CardRead&) const = default;
};

// Tag identifier bytes as the NFC code: two upper-case hex digits per byte.
std::string nfcCode(const std::string& idBytes);

}  // namespace app
