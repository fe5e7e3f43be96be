/*
 * Lays the settings' sharing texts over the built-in defaults.
 */
#include "controller/net/ShareTexts.h"

namespace app {

ShareTexts ShareTexts::fromSettings(const nlohmann::json& raw) {
  ShareTexts t;
  auto take = [&](const char* name, std::string& into) {
    // A missing or non-text member keeps its default, while an empty text still replaces it.
    if (raw.is_object() && raw.contains(name) && raw[name].is_string()) into = raw[name].get<std::string>();
  };
  take("shareLink", t.link);
  take("shareCaption", t.caption);
  take("sharePicture", t.picture);
  take("shareDialogLink", t.dialogLink);
  take("shareGreeting", t.greeting);
  return t;
}

}  // namespace app
