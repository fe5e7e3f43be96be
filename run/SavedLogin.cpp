#include "run/SavedLogin.h"

#include "engine/host/Runtime.h"
#include "run/App.h"

namespace app {

std::optional<SavedLogin> SavedLogin::load(App& app) {
  auto v = app.saver->loadTable("id");
  if (!v || !v->is_array() || v->size() < 3) return std::nullopt;
  auto text = [&](size_t i) { return (*v)[i].is_string() ? (*v)[i].get<std::string>() : toText((*v)[i]); };
  SavedLogin s{text(0), text(1), text(2)};
  if (s.password.empty()) {
    if (app.rt.credentials)
      if (auto p = app.rt.credentials->load(s.login)) s.password = *p;
    return s;
  }
  // A file of an earlier version still holds the password: move it into the
  // credential store and rewrite the file without it. Should the store refuse,
  // the file stays as it is, so nothing is lost.
  if (app.rt.credentials && s.save(app))
    app.console("@ SavedLogin: the password moved from \"id\" into the credential store");
  return s;
}

bool SavedLogin::save(App& app) const {
  if (app.rt.credentials) {
    if (auto r = app.rt.credentials->save(login, password); !r) {
      app.console("@ SavedLogin.save: the credential store refused: " + r.error());
      return false;
    }
  }
  return app.saver->saveTable(Value::array({login, "", token}), "id");
}

}  // namespace app
