#pragma once
// The notice banner: a rounded bar that slides in at the top of the screen,
// stays for `time` ms and slides out. One message at a time: a new one
// replaces the one on screen at once, whatever its state. Looks: "critic"
// (informerBgCritic), "ok" (informerBgOk), anything else neutral (informerBg).
// Each message shown is reported to the trace as `notice` (text, kind).
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/Timers.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Lifetime.h"
#include "engine/display/Group.h"
#include "run/App.h"

namespace app {

class Informer : public eng::Group, public NoticeBoard {
 public:
  // width: none for the content width; time: how long a message stays.
  explicit Informer(App& app, std::optional<double> width = std::nullopt, double time = 2000);
  ~Informer() override;

  double W = 0;
  double time = 2000;

  void say(const std::string& text, const std::string& kind = "") override;

  // The banner on screen (children `bg`, `txt`), or null.
  eng::Group* cont() const { return cont_.get(); }
  // {text, kind} of the banner on screen, or null: the harness's `state`.
  nlohmann::json bannerState() const;

  // "critic", "ok", or "" for every other level.
  static std::string lookOf(const std::string& kind);

 private:
  void drop();
  eng::Weak<App> app_;
  App& appRef_;
  eng::Weak<eng::Group> cont_;
  std::string text_, kind_;
  eng::TweenHandle slide_;
  eng::TimerHandle stay_;
};

// Makes the run's banner in the stage's overlay layer (child "Inf"), sets
// app.Inf, adopted by the run, which takes it out of the tree when it ends; it
// adds the `banner` section of the harness's `state`.
void makeInf(App& app);

}  // namespace app
