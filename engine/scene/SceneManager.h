#pragma once
// Opens scenes by id with a transition and recycles the previous one on every
// change. gotoScene() only records the request: the change itself runs in
// update(), which the loop calls after timers and tweens and before drawing,
// so a scene may ask for the next one from inside its own handlers.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/anim/Clock.h"
#include "engine/core/Trace.h"
#include "engine/display/Stage.h"
#include "engine/scene/Scene.h"

namespace eng {

struct SceneOptions {
  std::string effect;  // "crossFade", "fade" or "" (at once)
  double time = 500;   // ms of the whole transition
  nlohmann::json params = nlohmann::json::object();
};

class SceneManager {
 public:
  using Factory = std::function<std::unique_ptr<Scene>()>;

  SceneManager(Stage& stage, const Clock& clock, Trace& trace);
  ~SceneManager();
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;

  void add(const std::string& id, Factory factory);
  bool has(const std::string& id) const;

  // Asks for a change of scene; false (and a console line) for an unknown id.
  bool gotoScene(const std::string& id, SceneOptions options = {});
  // Runs requested changes and advances the running transition.
  void update();

  // The scene being shown or coming in; empty before the first change.
  const std::string& currentId() const { return currentId_; }
  const std::string& previousId() const { return previousId_; }
  Scene* current() const { return current_.get(); }
  // A transition is running or a change waits for the next update.
  bool busy() const { return static_cast<bool>(outgoing_) || transitionRunning_ || !queue_.empty(); }

 private:
  struct Request {
    std::string id;
    SceneOptions options;
  };
  void begin(Request r);
  void step(double now);
  void finish();
  void recycle(std::unique_ptr<Scene> s);

  Stage& stage_;
  const Clock& clock_;
  Trace& trace_;
  std::map<std::string, Factory> factories_;
  std::deque<Request> queue_;
  std::unique_ptr<Scene> current_;
  std::unique_ptr<Scene> outgoing_;  // during a transition
  bool transitionRunning_ = false;
  std::string effect_;
  double startedAt_ = 0, duration_ = 0;
  std::string currentId_, previousId_;
};

}  // namespace eng
