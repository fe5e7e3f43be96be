#pragma once
// A screen of the application. The manager makes one from its factory each
// time the screen is opened, hands it a fresh view group, runs its phases and
// destroys it when the next screen has come in (scenes are never reused).
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Lifetime.h"
#include "engine/display/Group.h"

namespace eng {

enum class ScenePhase { Will, Did };
const char* scenePhaseName(ScenePhase p);  // "will" / "did"

class Scene : public Tracked {
 public:
  ~Scene() override = default;

  // Builds the screen into `view` (empty, in the stage's scene layer).
  virtual void create(Group& view, const nlohmann::json& params) { (void)view, (void)params; }
  // Will: before the transition; Did: once it has finished.
  virtual void show(ScenePhase phase) { (void)phase; }
  virtual void hide(ScenePhase phase) { (void)phase; }
  // Called once, after hide(Did), just before the view and the scene are destroyed.
  virtual void destroy() {}

  const std::string& id() const { return id_; }
  const nlohmann::json& params() const { return params_; }
  // The scene's view group; null before create and after destruction.
  Group* view() const { return view_.get(); }

 private:
  friend class SceneManager;
  std::string id_;
  nlohmann::json params_;
  Weak<Group> view_;
};

}  // namespace eng
