#pragma once
// The tours service's deployment settings, read from the whole --settings
// object with defaults. The account's password is never kept here: it lives
// in the credential store under `toursEmail`.
#include <string>

#include <nlohmann/json.hpp>

namespace app {
class RunContext;
}

namespace app::leisure {

struct ToursSettings {
  std::string toursUrl = "https://tours.liventa.ru/";  // ends with "/"
  std::string toursEmail = "terminal@liventa.ru";

  static ToursSettings from(const nlohmann::json& raw);
};

// A deployment hands the tours password over once in the settings member
// "toursPassword": it goes into the credential store under toursEmail and is
// dropped from the settings. Answers whether a password was handed over and kept.
bool adoptToursPassword(RunContext& app);

}  // namespace app::leisure
