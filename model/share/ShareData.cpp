/*
 * Builds the record a share sends from a feature's name, its description and the common texts. The
 * actions member is JSON text inside the record, not a nested list.
 */
#include "model/share/ShareData.h"

namespace app {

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
