/*
 * Builds the engine's services around one clock and drives them in steps. Input calls only queue
 * closures; stepTo moves the clock, delivers the queue, then runs network, timers, tweens and
 * scenes, deletes removed objects and draws, so a change made early in a step shows in that step's
 * frame. A headless run has a ManualClock that moves only when stepped, while a window run follows
 * real time. The services are joined by callbacks that capture this Runtime, and guard keeps an
 * exception in one phase from stopping the next.
 */
#include "engine/host/Runtime.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>

#include <unistd.h>

#include "engine/data/Random.h"
#include "engine/native/NativeCommands.h"

namespace eng {
namespace {

std::unique_ptr<Clock> makeClock(bool headless) {
  if (headless) return std::make_unique<ManualClock>();
  return std::make_unique<RealClock>();
}

std::filesystem::path sandboxOf(const Options& o) {
  return o.sandbox.empty() ? Fs::defaultSandboxRoot() : o.sandbox;
}

// The stage is sized in content units worked out from the same device pixels the renderer is
// given, so both must start from the same options.
double contentW(const Options& o) { return ContentArea::forPixels(o.screenWidth, o.screenHeight).width; }
double contentH(const Options& o) { return ContentArea::forPixels(o.screenWidth, o.screenHeight).height; }

}  // namespace

// Members are initialised in the order the class declares them, not in the order of this list:
// options_, sandboxRoot_ and clock_ must be declared ahead of whatever is built from them here.
Runtime::Runtime(Options o)
    : options_(std::move(o)),
      sandboxRoot_(sandboxOf(options_)),
      clock_(makeClock(options_.headless)),
      renderSystem(&trace),
      wall(*clock_, options_.headless),
      timers(*clock_),
      tweens(*clock_),
      stage(contentW(options_), contentH(options_)),
      input(stage, *clock_),
      scenes(stage, *clock_, trace),
      renderer(options_.screenWidth, options_.screenHeight),
      // Resource names start with "data/": the root is the folder that holds it.
      fs(options_.resources.empty() ? std::filesystem::path(".") : options_.resources, sandboxRoot_),
      http(trace),
      system(trace, desktopFacts(options_.platform, sandboxRoot_)),
      // The window uses the desktop's clipboard (SDL, once the window host has
      // started video); a headless run keeps its own in memory.
      clipboard(options_.headless ? std::unique_ptr<Clipboard>(std::make_unique<MemoryClipboard>(trace))
                                  : std::make_unique<SdlClipboard>(trace)),
      // A headless run never touches the desktop's keyring: its store stays in the sandbox.
      credentials(makeCredentialStore(options_.headless ? CredentialBackend::File : CredentialBackend::Auto,
                                      trace, sandboxRoot_)),
      native(stage, trace, timers),
      media(trace, timers, *clock_, !options_.headless),
      plugins(trace, timers, *clock_, !options_.headless),
      harness(*this) {
  // Null when the clock is not a ManualClock; step, stepTo and pollNetwork test it to tell virtual
  // time from real time.
  manual_ = dynamic_cast<ManualClock*>(clock_.get());
  const char* check = std::getenv("LIVENTA_CHECK_DAMAGE");
  // Unset, empty and "0" leave the check off; any other value turns it on.
  checkDamage_ = check && *check && std::string(check) != "0";
  // The window keeps the real time; only a scripted run may be told the hour.
  if (options_.now && options_.headless) wall.set(*options_.now);
  if (options_.seed && options_.headless) rng().seed(*options_.seed);
  trace.setClock([this] { return clock_->now(); });
  fs.setConsole([this](const std::string& line) { trace.console(line); });
  if (options_.trace == "-") {
    trace.setSink(&std::cout);
  } else if (!options_.trace.empty()) {
    // An earlier trace of the same name is overwritten. A file that cannot be opened does not
    // throw: the text waits in setupError_ and construction goes on.
    traceFile_.open(options_.trace, std::ios::out | std::ios::trunc | std::ios::binary);
    if (traceFile_)
      trace.setSink(&traceFile_);
    else
      setupError_ = "cannot write the trace file " + options_.trace;
  }
  renderer.setTrace(&trace);
  // Addresses go to the desktop's browser only from the window.
  system.setOpenExternally(!options_.headless);
  wireServices();
}

// Runs last in the constructor, because the callbacks reach into native, http, plugins, media and
// harness.
void Runtime::wireServices() {
  // The web view reads its pages through the run's network.
  native.setPageFetcher([this](const std::string& url, std::function<void(Result<WebPage>)> reply) {
    HttpRequest req;
    req.url = url;
    http.request(
            std::move(req),
            [reply](const HttpReply& r) {
              if (r.isError) return reply(Error{r.errorText});
              reply(WebPage{r.status, r.body});
            },
            native.lifeToken())
        .detach();
  });
  // The map view's "where am I" is the location sensor.
  native.setLocationSource([this](std::function<void(const MapLocation&)> fn) {
    return plugins.sensors().onLocation(
        [fn = std::move(fn)](const LocationEvent& e) {
          MapLocation m{e.latitude, e.longitude, {}};
          // The message is how the receiver learns of a failure, so an error without a text still
          // gets one.
          if (e.isError()) m.errorMessage = e.errorMessage.empty() ? "no location" : e.errorMessage;
          fn(m);
        },
        {});
  });
  // The services' own harness commands.
  CommandRegistrar add = [this](std::string name, CommandFn fn) { harness.addCommand(name, std::move(fn)); };
  registerNativeCommands(native, add, [this](const std::string& path) { return harness.resolvePath(path); });
  registerMediaCommands(media, add);
  registerPluginCommands(plugins, add);
  harness.addStateSection("fields", [this] { return nlohmann::json(native.fieldsState()); });
  harness.addStateSection("alert", [this] { return nlohmann::json(native.alertState()); });
  harness.setFieldReader([this](const Word& target) -> std::optional<std::string> {
    auto f = findFieldTarget(native, target, [this](const std::string& p) { return harness.resolvePath(p); });
    if (!f) return std::nullopt;
    return f.value()->text();
  });
}

// The sink may point at traceFile_, itself a member, so it is dropped before the members are
// destroyed.
Runtime::~Runtime() {
  // Scenes and their views go first, while every service they may call is alive.
  trace.setSink(nullptr);
  flushRemoved();
}

// Turns an exception into a console line in the trace and returns normally; the caller cannot tell
// that fn failed.
void Runtime::guard(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    trace.console(std::string("@ loop: ") + e.what());
  } catch (...) {
    trace.console("@ loop: unknown exception");
  }
}

// dtMs counts only on the manual clock. step(0) runs every phase without moving time, which lets
// pending work settle.
void Runtime::step(double dtMs) { stepTo(now() + (manual_ ? dtMs : 0)); }

// Time never runs backwards: a t at or before now leaves the clock alone but still runs the
// phases. Each phase has its own guard, so a throwing timer does not cost the tweens their update.
// Removed objects are flushed after the updates and before drawing.
void Runtime::stepTo(double t) {
  if (manual_ && t > manual_->now()) manual_->set(t);
  dispatchInput();
  guard([&] { pollNetwork(); });
  guard([&] { timers.updateTimers(); });
  guard([&] { timers.updateFrame(); });
  guard([&] { tweens.update(); });
  guard([&] { scenes.update(); });
  guard([] { flushRemoved(); });
  draw();
}

// With neither a presenter nor the damage check nothing is rendered here, which spares a headless
// run the work; writeShot renders for itself.
void Runtime::draw() {
  if (!DisplayObject::takeDirty()) return;
  if (presenter)
    guard(presenter);
  else if (checkDamage_)
    guard([this] { drawFrame(); });
}

const std::vector<PixelRect>& Runtime::drawFrame() {
  const auto& rects = renderer.renderChanges(stage);
  if (checkDamage_ && !rects.empty()) checkFrame(rects);
  return rects;
}

// Draws the whole stage with a second renderer and compares it pixel by pixel with the partly
// redrawn frame. The second renderer is kept between calls, so size and bar colour are copied over
// each time; otherwise a resize would read as a difference.
void Runtime::checkFrame(const std::vector<PixelRect>& redrawn) {
  if (!whole_) whole_ = std::make_unique<Renderer>(renderer.pixelWidth(), renderer.pixelHeight());
  whole_->resize(renderer.pixelWidth(), renderer.pixelHeight());
  whole_->barColor = renderer.barColor;
  whole_->render(stage);
  const int w = renderer.pixelWidth(), h = renderer.pixelHeight();
  int differ = 0;
  PixelRect where;
  // Rectangles are half open: a single differing pixel at 10,20 is 10,20-11,21.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (renderer.pixel(x, y) != whole_->pixel(x, y)) ++differ, where = unite(where, {x, y, x + 1, y + 1});
  if (differ == 0) return;
  // The process id keeps runs side by side from overwriting each other's pictures.
  std::string files = (std::filesystem::temp_directory_path() / "liventa-damage-").string() +
                      std::to_string(::getpid()) + "-";
  (void)renderer.writePng(files + "partial.png");
  (void)whole_->writePng(files + "whole.png");
  std::cerr << "liventa: the partial frame differs from the whole one in " << differ << " pixels within "
            << where.x0 << ',' << where.y0 << '-' << where.x1 << ',' << where.y1 << " on screen \"" << currentScreen()
            << "\" (" << files << "partial.png, whole.png); redrawn:";
  for (const PixelRect& r : redrawn) std::cerr << ' ' << r.x0 << ',' << r.y0 << '-' << r.x1 << ',' << r.y1;
  std::cerr << '\n';
  // Unlike an exception, this cannot be swallowed by the guard around drawFrame.
  std::abort();
}

// Targets are counted from start rather than from the previous step, so rounding does not add up.
// The last step is cut short to end exactly at start + ms: if a frame were 16 ms, 40 ms would step
// to 16, 32 and 40. stop is asked after each step, and ms = 0 still makes one step.
void Runtime::runFor(double ms, const std::function<bool()>& stop) {
  double start = now();
  for (long k = 1;; ++k) {
    double target = std::min(start + ms, start + k * kFrameMs);
    stepTo(target);
    if ((stop && stop()) || target >= start + ms) break;
  }
}

void Runtime::pollNetwork() {
  if (!manual_) return http.poll(0);
  // Headless: a request in flight holds the virtual clock, so that a loopback
  // reply lands in this very step instead of after a virtual timeout. A peer
  // that stays silent gets kHoldMs of real time once, not once per step.
  if (!http.inFlight()) {
    // Only a moment with nothing in flight renews the hold; a request begun while a silent one is
    // still open gets none of its own.
    holdSpent_ = false;
    return http.poll(0);
  }
  if (holdSpent_) return http.poll(0);
  // Measured on the steady clock, since the virtual clock stands still during this loop.
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kHoldMs);
  do {
    http.poll(20);
  } while (http.inFlight() && std::chrono::steady_clock::now() < until);
  holdSpent_ = http.inFlight();
}

// Handles input between steps: the clock, timers, tweens and scenes are not advanced.
void Runtime::deliverInput() {
  dispatchInput();
  guard([] { flushRemoved(); });
  draw();
}

void Runtime::dispatchInput() {
  // Each event alone: one that throws does not swallow the rest.
  while (!inputQueue_.empty()) {
    // Taken off the queue before it runs, so an event that throws is not tried again; events it
    // queues are handled in this same call.
    auto ev = std::move(inputQueue_.front());
    inputQueue_.pop_front();
    guard(ev);
  }
}

// Pending timers do not count here.
bool Runtime::animating() const {
  return tweens.running() > 0 || scenes.busy() || http.inFlight() || !inputQueue_.empty() ||
         *frameWanted_ > 0;
}

// Requests are counted, so several holders can overlap. The weak pointer lets a Handle outlive
// this Runtime without touching a dead counter.
Handle Runtime::wantFrames() {
  ++*frameWanted_;
  std::weak_ptr<int> w = frameWanted_;
  return Handle([w] {
    if (auto n = w.lock()) --*n;
  });
}

void Runtime::touch(TouchEvent::Phase phase, double x, double y, int id) {
  inputQueue_.push_back([this, phase, x, y, id] { input.touch(phase, x, y, id); });
}

void Runtime::tap(double x, double y) {
  inputQueue_.push_back([this, x, y] { input.tap(x, y); });
}

void Runtime::key(const std::string& name) {
  inputQueue_.push_back([this, name] {
    KeyEvent e;
    e.keyName = name;
    e.phase = KeyEvent::Phase::Down;
    input.key(e);
    e.phase = KeyEvent::Phase::Up;
    input.key(e);
  });
}

// Focus is looked up on delivery, not when queued, so a tap queued just before can first focus the
// field. Without a focused field the typing is dropped.
void Runtime::type(Typing what, std::string text) {
  inputQueue_.push_back([this, what, text = std::move(text)] {
    Keyboard& k = native.keyboard();
    if (!k.focused()) return;
    Result<void> r = what == Typing::Text        ? k.typeText(text)
                     : what == Typing::Backspace ? k.backspace()
                                                 : k.submit();
    (void)r;  // a refused character is simply not typed
  });
}

std::string Runtime::currentScreen() const { return scenes.currentId(); }

Group* Runtime::currentView() {
  Scene* s = scenes.current();
  return s ? s->view() : nullptr;
}

// Updates the scenes at once instead of waiting for the next step. An exception in that update is
// only logged, and the answer is still success.
Result<void> Runtime::gotoScreen(const std::string& id, const nlohmann::json& params) {
  SceneOptions o;
  o.params = params;
  if (!scenes.gotoScene(id, o)) return Error{"no screen " + id};
  guard([&] { scenes.update(); });
  return {};
}

// Renders the whole stage, so the picture does not depend on an earlier draw. A folder that cannot
// be created is not reported here; the result is that of writePng.
Result<void> Runtime::writeShot(const std::filesystem::path& file) {
  if (file.has_parent_path()) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
  }
  renderer.render(stage);
  return renderer.writePng(file);
}

}  // namespace eng
