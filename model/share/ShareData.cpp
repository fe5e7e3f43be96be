/*
 * Takes the sharing texts from the settings and packs them with a feature's name and description
 * into one JSON object. Texts the settings lack keep the defaults of the struct.
 */
#include "model/share/ShareData.h"

namespace app {

ShareTexts ShareTexts::fromSettings(const nlohmann::json& raw) {
  ShareTexts t;
  auto take = [&](const char* name, std::string& into) {
    // The type checks keep get() from throwing on a number or null. An empty string is still a
    // string, so it replaces the default.
    if (raw.is_object() && raw.contains(name) && raw[name].is_string()) into = raw[name].get<std::string>();
  };
  take("shareLink", t.link);
  take("shareCaption", t.caption);
  take("sharePicture", t.picture);
  take("shareDialogLink", t.dialogLink);
  take("shareGreeting", t.greeting);
  return t;
}

Value ShareData(const std::string& name, const std::string& description, const ShareTexts& texts) {
  Value r = Value::object();
  r["name"] = name;
  r["description"] = description;
  if (!name.empty() && !description.empty()) r["desc"] = description;
  r["link"] = texts.link;
  r["caption"] = texts.caption;
  r["picture"] = texts.picture;
  r["actions"] = dumpJson(Value::array({Value{{"name", "Learn More"}, {"link", texts.link}}}));
  return r;
}

}  // namespace app
