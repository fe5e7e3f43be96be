#pragma once
// Replies of the food listing and ordering services: {type, data, errors},
// `type` "ok" on success; a refused login also lists `errors.password`.
#include <optional>
#include <string>

#include "main/Value.h"

namespace app {

struct FoodReply {
  std::string type;
  Value data;                                // null when the reply had none
  std::optional<std::string> error;          // the first text of `errors` (a list)
  std::optional<std::string> passwordError;  // the first text of `errors.password`
  bool ok() const { return type == "ok"; }
};

// Nothing when the text is no JSON object (or past the bounds).
std::optional<FoodReply> parseFoodReply(const std::string& text);

// The headers every form post of these services carries.
inline const std::vector<std::pair<std::string, std::string>>& foodFormHeaders() {
  static const std::vector<std::pair<std::string, std::string>> h = {
      {"Content-Type", "application/x-www-form-urlencoded"}, {"Accept-Language", "en-US"}};
  return h;
}

}  // namespace app
