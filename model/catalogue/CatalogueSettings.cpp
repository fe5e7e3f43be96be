/*
 * Starts from the default settings and replaces those that the given object holds as text;
 * anything but an object leaves all the defaults.
 */
#include "model/catalogue/CatalogueSettings.h"

namespace app {

CatalogueSettings CatalogueSettings::fromSettings(const nlohmann::json& raw) {
  CatalogueSettings s;
  if (!raw.is_object()) return s;
  // A missing or non-text setting leaves `dst` alone, but an empty text does replace the default.
  auto text = [&](const char* name, std::string& dst) {
    if (auto it = raw.find(name); it != raw.end() && it->is_string()) dst = it->get<std::string>();
  };
  text("catalogueUserWord", s.catalogueUserWord);
  text("catalogueEditorWord", s.catalogueEditorWord);
  text("basketContactMail", s.basketContactMail);
  text("basketContactSite", s.basketContactSite);
  text("foodListingUrl", s.foodListingUrl);
  text("foodListingEmail", s.foodListingEmail);
  text("foodListingPassword", s.foodListingPassword);
  text("clientListingUrl", s.clientListingUrl);
  text("orderServiceUrl", s.orderServiceUrl);
  return s;
}

}  // namespace app
