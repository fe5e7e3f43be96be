#pragma once
// The bottom of the run: what every service and model of the shell may take.
// The runtime, the deployment settings, files and console, the theme and
// labels, and the notice banner, overlay and busy layer seen through small
// interfaces (the component library makes the real ones). The composed run
// (run/App.h) derives from it and adds the singletons and the features'
// states; nothing here knows them.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Lifetime.h"
#include "main/Env.h"
#include "main/Labels.h"
#include "main/Settings.h"
#include "main/Sound.h"
#include "main/Theme.h"

namespace eng {
class Runtime;
}

namespace app {

// The notice banner as the shell sees it (the component library makes it).
class NoticeBoard {
 public:
  virtual ~NoticeBoard() = default;
  // kind: "critic" failure look, "ok" success look, anything else neutral.
  virtual void say(const std::string& text, const std::string& kind = "") = 0;
};

// The blocking overlay as the shell sees it.
class Veils {
 public:
  virtual ~Veils() = default;
  virtual void block() = 0;
  virtual void unBlock() = 0;
  virtual void noConnectScreen(std::function<void()> onBack = nullptr) = 0;
  virtual void thankYouScreen(std::function<void()> onTap) = 0;
  virtual void thankYouScreenClear() = 0;
  virtual void welcomeScreen(std::function<void()> onBack) = 0;
  virtual bool isOn() const = 0;
  // Runs `cb` once when the waiting no-connection veil now up lifts because
  // the network is back; nothing when no veil waits.
  virtual void addOnBack(std::function<void()> cb) = 0;
};

// The busy layer as the shell sees it: at most one is kept; off removes it.
class Busy {
 public:
  virtual ~Busy() = default;
  virtual void setBusy(bool on) = 0;
};

class RunContext : public eng::Tracked {
 public:
  RunContext(eng::Runtime& rt, Settings settings);
  ~RunContext() override;
  RunContext(const RunContext&) = delete;
  RunContext& operator=(const RunContext&) = delete;

  // The run that free helpers act on (the latest made, until it dies).
  static RunContext* current();

  eng::Runtime& rt;
  Settings settings;
  Env env;  // the run's files and console, as the helpers take them

  // Theme registries and labels, filled by init.
  Theme theme;
  Labels LABELS;
  FontGrade grade;
  SoundState soundState;
  std::unique_ptr<Audio> audio;  // the theme's sounds play through it

  // Plays a theme sound ("ok", "fail", "check", "tap", "gong").
  bool playSound(const std::string& id);

  // The singletons of the component library, each made at its step of the
  // start-up (a test may put a recorder of its own in their place).
  NoticeBoard* Inf = nullptr;
  Veils* blockScreen = nullptr;
  Busy* busy = nullptr;  // none in bare shell tests
  // The run owns what the component library made: the overlay and the busy
  // keeper outright; the banner lives in the stage's overlay, and the handle
  // takes it out when the run ends.
  void adopt(std::unique_ptr<Veils> overlay);
  void adopt(std::unique_ptr<Busy> keeper);
  void adopt(NoticeBoard& banner, eng::Handle removal);

  // Screens known to the scene manager (registered by the composition root).
  bool hasScreen(const std::string& id) const;

  void console(const std::string& line) const;

  // Lets go of what `adopt` took. The run does it before it ends the services
  // it holds above this base, since the components may still call into them.
  void dropComponents();

 private:
  RunContext* previous_ = nullptr;
  std::unique_ptr<Veils> ownBlockScreen_;
  std::unique_ptr<Busy> ownBusy_;
  eng::Handle ownInf_;
};

}  // namespace app
