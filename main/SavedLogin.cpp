/*
 * Keeps a login between runs as the saver's table "id", an array of login, password and token;
 * saving leaves the password slot empty, and loading fills it from the credential store when there
 * is one.
 */
#include "main/SavedLogin.h"

#include "engine/host/Runtime.h"
#include "main/App.h"

namespace app {

std::optional<SavedLogin> SavedLogin::load(App& app) {
  auto v = app.saver->loadTable("id");
  if (!v || !v->is_array() || v->size() < 3) return std::nullopt;
  auto text = [&](size_t i) { return (*v)[i].is_string() ? (*v)[i].get<std::string>() : toText((*v)[i]); };
  SavedLogin s{text(0), text(1), text(2)};
  // An older file may still hold the password; otherwise the store has it.
  if (s.password.empty() && app.rt.credentials)
    if (auto p = app.rt.credentials->load(s.login)) s.password = *p;
  return s;
}

bool SavedLogin::save(App& app) const {
  if (app.rt.credentials) {
    // The store goes first, so a refusal leaves the saved table as it was.
    if (auto r = app.rt.credentials->save(login, password); !r) {
      app.console("@ SavedLogin.save: the credential store refused: " + r.error());
      return false;
    }
  }
  return app.saver->saveTable(Value::array({login, "", token}), "id");
}

}  // namespace app
