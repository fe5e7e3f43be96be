#pragma once
// The deployment's texts for what the application shares to the social
// network: its link, caption, picture, the feed dialog's link and greeting.
#include <string>

#include <nlohmann/json.hpp>

namespace app {

// The deployment's sharing texts (settings).
struct ShareTexts {
  std::string link = "https://liventa.ru/";                      // the application's web address
  std::string caption = "Ливента — карта гостя";                 // promotional caption
  std::string picture = "https://liventa.ru/img/share.png";      // the application's picture
  std::string dialogLink = "https://liventa.ru/";                // what the feed dialog shares by default
  std::string greeting = "Привет от Ливенты!";                   // opening of a posted message

  // The defaults, overridden by the settings members shareLink, shareCaption,
  // sharePicture, shareDialogLink and shareGreeting where given as texts.
  static ShareTexts fromSettings(const nlohmann::json& raw);
};

}  // namespace app
