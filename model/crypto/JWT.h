#pragma once
// JSON Web Tokens in the compact JWS form, signed with HMAC-SHA256 ("HS256").
#include <string>

#include "main/Value.h"

namespace app {

class JWT {
 public:
  explicit JWT(std::string key) : key_(std::move(key)) {}

  // A record is signed as its compact JSON; a text as that text itself; any
  // other value as its text.
  std::string make(const Value& payload) const;

  static constexpr const char* kHeader = R"({"alg":"HS256","typ":"JWT"})";

 private:
  std::string key_;  // the caller's secret; never written anywhere
};

}  // namespace app
