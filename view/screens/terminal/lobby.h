#pragma once
// The login screen "lobby": login and password, "Войти", the support call,
// the version, and the hidden footer (update bar, stolen-device and hot-line
// buttons).
#include <memory>
#include <string>

#include "engine/core/Lifetime.h"
#include "engine/native/NativeField.h"
#include "engine/scene/Scene.h"

namespace app {
class App;
}

namespace app::screens {

class Lobby : public eng::Scene {
 public:
  explicit Lobby(App& app) : app_(app) {}
  void create(eng::Group& view, const nlohmann::json& params) override;

  // "Войти": online test, veil, the "auth" request and its verdict.
  void okBtn_action();

 private:
  App& app_;
  eng::Weak<eng::NativeField> loginField_, passwField_;  // in the view, which may go before the scene
};

std::unique_ptr<eng::Scene> makeLobby(App& app);

}  // namespace app::screens
