#pragma once
// The login kept between runs: the documents file "id" holds an indented JSON
// list [login, "", token]; the password lives in the credential store under
// the login, never in the file.
#include <optional>
#include <string>

namespace app {

class App;

struct SavedLogin {
  std::string login, password, token;

  // Nothing when the file is missing or cannot be read. A file still holding
  // the password (an earlier version's) is rewritten without it, the password
  // moved into the credential store.
  static std::optional<SavedLogin> load(App& app);
  // Replaces the file whole; the password goes to the credential store.
  bool save(App& app) const;
};

}  // namespace app
