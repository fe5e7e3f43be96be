#pragma once
// The restaurant catalogue's deployment settings, read from the --settings
// object with these defaults. The role words and the food accounts are
// secrets of the deployment: they never reach the console or the trace.
#include <nlohmann/json.hpp>
#include <string>

namespace app {

struct CatalogueSettings {
  // Role words the catalogue server knows: four letters for customers, five
  // for the catalogue editor (administrator mode).
  std::string catalogueUserWord = "gost";
  std::string catalogueEditorWord = "kuhar";
  // The closing note of the basket's order mail.
  std::string basketContactMail = "app@liventa.ru";
  std::string basketContactSite = "https://liventa.ru/";
  // The food listing service and its account.
  std::string foodListingUrl = "https://food.liventa.ru/api/";
  std::string foodListingEmail = "terminal@liventa.ru";
  std::string foodListingPassword = "lvnt-food";
  // A client's food listing (the whole address of its request).
  std::string clientListingUrl = "https://food.liventa.ru/client/listing";
  // The ordering service.
  std::string orderServiceUrl = "https://order.liventa.ru/api/";

  static CatalogueSettings fromSettings(const nlohmann::json& raw);
};

}  // namespace app
