#pragma once
// What a feature shares to the social network: its name and description with
// the application's link, caption, picture and one "Learn More" action.
#include <string>

#include "main/Value.h"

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

// {name, description, desc (when both are given), link, caption, picture,
// actions: the JSON text of [{"name":"Learn More","link":link}]}.
Value ShareData(const std::string& name, const std::string& description, const ShareTexts& texts = {});

}  // namespace app
