/*
 * Overlays a JSON settings object on the values the struct already holds. Small lambdas each read
 * one kind of member and leave the present value alone when the member is missing or of another
 * type. The storage address comes last, because it may be built from the base address just read.
 */
#include "main/Settings.h"

namespace app {

void Settings::apply(const nlohmann::json& j) {
  if (!j.is_object()) return;
  // The merge is by top-level name only: a nested object in j replaces the stored one whole.
  for (auto& [k, v] : j.items()) raw[k] = v;
  auto text = [&](const char* name, std::string& dst) {
    if (j.contains(name) && j[name].is_string()) dst = j[name].get<std::string>();
  };
  // Time bounds in ms; a number outside 1 ms .. 1 hour (1e300, say) keeps the
  // default instead of overflowing the conversion.
  auto number = [&](const char* name, int& dst) {
    if (!j.contains(name) || !j[name].is_number()) return;
    // Read as a double first, so the range is checked before the cast; 1500.9 becomes 1500, and 0
    // is ignored.
    const double v = j[name].get<double>();
    if (v >= 1 && v <= 3600000) dst = static_cast<int>(v);
  };
  text("workUrl", workUrl);
  text("workPhone", workPhone);
  text("hotLinePhone", hotLinePhone);
  text("updateUrl", updateUrl);
  text("cabinetUrl", cabinetUrl);
  text("baseUrl", baseUrl);
  text("storageUrl", storageUrl);
  text("orderEmail", orderEmail);
  text("defaultIconUrl", defaultIconUrl);
  text("onlineTestHost", onlineTestHost);
  text("mailRelayUrl", mailRelayUrl);
  text("mailProofWord", mailProofWord);
  text("analyticsKey", analyticsKey);
  text("socialAppId", socialAppId);
  text("simulatorTestCode", simulatorTestCode);
  number("onlineTestTimeoutMs", onlineTestTimeoutMs);
  number("requestTimeoutMs", requestTimeoutMs);
  if (j.contains("admin") && j["admin"].is_boolean()) admin = j["admin"].get<bool>();
  auto list = [&](const char* name, std::vector<std::string>& dst) {
    if (!j.contains(name) || !j[name].is_array()) return;
    // A given list replaces the present one, so [] empties it; entries that are not texts are
    // skipped.
    dst.clear();
    for (auto& e : j[name])
      if (e.is_string()) dst.push_back(e.get<std::string>());
  };
  list("callNumbers", callNumbers);
  list("watchedHosts", watchedHosts);
  if (!j.contains("storageUrl") && j.contains("baseUrl")) storageUrl = baseUrl + "upload/";
}

}  // namespace app
