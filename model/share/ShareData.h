#pragma once
// What a feature shares to the social network: its name and description with
// the application's link, caption, picture and one "Learn More" action.
#include <string>

#include "controller/net/ShareTexts.h"
#include "main/Value.h"

namespace app {

// {name, description, desc (when both are given), link, caption, picture,
// actions: the JSON text of [{"name":"Learn More","link":link}]}.
Value ShareData(const std::string& name, const std::string& description, const ShareTexts& texts = {});

}  // namespace app
