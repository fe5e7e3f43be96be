/*
 * Reads the tours address and account from the settings over the defaults, and moves a password
 * handed over there into the credential store under that account.
 */
#include "model/leisure/ToursSettings.h"

#include "engine/host/Runtime.h"
#include "main/RunContext.h"

namespace app::leisure {

ToursSettings ToursSettings::from(const nlohmann::json& raw) {
  ToursSettings s;
  if (!raw.is_object()) return s;
  if (auto it = raw.find("toursUrl"); it != raw.end() && it->is_string() && !it->get<std::string>().empty()) {
    s.toursUrl = it->get<std::string>();
    // The address test above rules out empty text, so back() is valid; an address ending in "/a"
    // is kept as "/a/".
    if (s.toursUrl.back() != '/') s.toursUrl += '/';
  }
  if (auto it = raw.find("toursEmail"); it != raw.end() && it->is_string()) s.toursEmail = it->get<std::string>();
  return s;
}

bool adoptToursPassword(RunContext& app) {
  auto& raw = app.settings.raw;
  if (!raw.is_object()) return false;
  auto it = raw.find("toursPassword");
  if (it == raw.end()) return false;
  // Copied before the erase invalidates the iterator. A value that is no text counts as empty: it
  // is dropped but not stored.
  const std::string password = it->is_string() ? it->get<std::string>() : "";
  // Dropped whatever happens next: the settings never hold it past this point.
  raw.erase(it);
  if (password.empty()) return false;
  const auto s = ToursSettings::from(raw);
  // When the store is absent or refuses, the password has already left the settings, so a second
  // call finds nothing to adopt.
  if (!app.rt.credentials) {
    app.console("@ tours: no credential store; the tours password is not kept");
    return false;
  }
  if (auto r = app.rt.credentials->save(s.toursEmail, password); !r) {
    app.console("@ tours: the credential store refused the tours password: " + r.error());
    return false;
  }
  app.console("@ tours: the tours password is kept in the credential store");
  return true;
}

}  // namespace app::leisure
