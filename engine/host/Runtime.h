#pragma once
// The engine's object for one run: options, trace, the one clock, timers,
// stage, files, network and the harness. Hosts drive it with step().
//
// One loop step, always in this order:
//   1. time       the manual clock moves by the step (the real one moves by itself);
//   2. input      queued touches, taps and keys are dispatched, so handlers see
//                 the state the user saw when acting;
//   3. network    finished requests deliver their replies; headless, a request
//                 in flight holds the virtual clock here (real waiting, up to
//                 kHoldMs) so that a loopback reply lands in this step;
//   4. timers     due timers fire, earliest first;
//   5. frame      per-frame listeners run;
//   6. tweens     advance last among the movers, so a tween that a reply, a
//                 timer or a frame listener started in this step is applied
//                 (at its start values) before this step's draw: no frame
//                 ever shows the object before its tween took hold;
//   7. scenes     the scene manager swaps scenes "after tick and before draw",
//                 so a scene never draws half-built;
//   8. flush      objects removed during the step are destroyed, after every
//                 callback that could still hold them has returned;
//   9. draw       only when something changed (DisplayObject::takeDirty()),
//                 through the host's presenter, which redraws only the
//                 damaged rectangles (drawFrame()). With LIVENTA_CHECK_DAMAGE
//                 set, a run without a presenter draws its frames too, and
//                 every partial frame is compared with a whole one.
// An exception escaping a callback is caught at its phase, written to the
// console as "@ loop: <what>", and the run goes on with the next phase.
// Frames step at 30 per second (kFrameMs).
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Clock.h"
#include "engine/anim/Timers.h"
#include "engine/anim/Tweens.h"
#include "engine/anim/WallClock.h"
#include "engine/core/Result.h"
#include "engine/core/Trace.h"
#include "engine/display/Stage.h"
#include "engine/fs/Fs.h"
#include "engine/host/Harness.h"
#include "engine/host/Options.h"
#include "engine/input/Input.h"
#include "engine/media/Media.h"
#include "engine/native/NativeUi.h"
#include "engine/net/Http.h"
#include "engine/plugins/Plugins.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/system/Clipboard.h"
#include "engine/system/CredentialStore.h"
#include "engine/system/System.h"

namespace eng {

class Runtime {
 public:
  static constexpr double kFrameMs = 1000.0 / 30.0;
  static constexpr int kHoldMs = 5000;  // real ms a request may hold the virtual clock

  // A virtual clock when options.headless, else the real one.
  explicit Runtime(Options options);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  const Options& options() const { return options_; }
  // Empty, or why the run cannot start (the trace file cannot be written).
  const std::string& setupError() const { return setupError_; }

 private:
  Options options_;
  std::string setupError_;
  std::filesystem::path sandboxRoot_;
  std::ofstream traceFile_;
  std::unique_ptr<Clock> clock_;
  ManualClock* manual_ = nullptr;

 public:
  Trace trace;
  RenderSystem renderSystem;  // text measurer and picture loader, installed for the run
  WallClock wall;             // the date and time the application shows (--now, headless)
  Timers timers;
  Tweens tweens;
  Stage stage;  // content area from --screen
  Input input;
  SceneManager scenes;
  Renderer renderer;  // device pixels of --screen
  Fs fs;
  Http http;
  System system;                                 // platform facts from --platform; openURL
  std::unique_ptr<Clipboard> clipboard;          // headless: in memory; window: the desktop's
  std::unique_ptr<CredentialStore> credentials;  // headless: the sandbox's file store; window: keyring first
  NativeUi native;                               // fields, alerts, activity indicator, web and map views
  Media media;      // audio and camera: devices in the window, silent/scripted headless
  Plugins plugins;  // NFC, scanner, sensors, print, toast, speech, ...
  Harness harness;

  const std::filesystem::path& sandboxRoot() const { return sandboxRoot_; }

  Clock& clock() { return *clock_; }
  double now() const { return clock_->now(); }
  ManualClock* manualClock() { return manual_; }  // null with the real clock

  // One loop step (see above); with the manual clock it first moves by dtMs.
  void step(double dtMs);
  // The same step, with the manual clock set to appTimeMs (exact frame times).
  void stepTo(double appTimeMs);
  // Runs ms of app time on the manual clock in frame steps, the last one
  // shorter so the clock ends exactly at now + ms (the harness's `wait`).
  void runFor(double ms, const std::function<bool()>& stop = nullptr);
  // Input phase alone, then flush and draw: the window host runs it for an
  // event between frames, the harness after a tap.
  void deliverInput();

  // Runs fn; an exception becomes the console line "@ loop: <what>".
  void guard(const std::function<void()>& fn);

  // Draws the stage to the screen; the window host sets it. Called by step()
  // only when something changed.
  std::function<void()> presenter;
  // Redraws what changed since the last frame into the renderer's buffer;
  // answers the device rectangles redrawn. In the check mode a partial frame
  // that differs from the whole one ends the run (a change that damaged too little).
  const std::vector<PixelRect>& drawFrame();
  bool checkingDamage() const { return checkDamage_; }

  // True while something moves by itself (tweens, a scene transition,
  // requests, queued input, or a held wantFrames()): the window host then
  // steps at frame rate, else it sleeps until the next event or due timer.
  bool animating() const;
  // Per-frame listeners alone do not keep the window stepping (the engine
  // keeps some for housekeeping); one that animates holds this while it runs.
  Handle wantFrames();

  // Input as the harness and the window host feed it, in content
  // coordinates; queued, and dispatched in the next input phase.
  void touch(TouchEvent::Phase phase, double x, double y, int id = 0);  // an ended still touch is a tap too
  void tap(double x, double y);                                         // a whole tap gesture at one point
  void key(const std::string& name);  // "back": the Android back key (down and up)
  // Typing into the focused native field (the window's keyboard).
  enum class Typing { Text, Backspace, Submit };
  void type(Typing what, std::string text = {});

  // The current screen's id ("" before the first) and its view.
  std::string currentScreen() const;
  Group* currentView();
  // Opens a screen at once (the harness's default for `open`).
  Result<void> gotoScreen(const std::string& id, const nlohmann::json& params);

  // Renders the stage and writes it as PNG.
  Result<void> writeShot(const std::filesystem::path& file);

 private:
  void dispatchInput();
  void pollNetwork();
  void wireServices();
  void draw();
  void checkFrame(const std::vector<PixelRect>& redrawn);
  std::deque<std::function<void()>> inputQueue_;
  bool checkDamage_ = false;
  std::unique_ptr<Renderer> whole_;  // the check mode's whole frame
  bool holdSpent_ = false;  // a silent request has had its hold
  std::shared_ptr<int> frameWanted_ = std::make_shared<int>(0);
};

}  // namespace eng
