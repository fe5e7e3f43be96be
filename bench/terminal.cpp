// What a member of staff feels: start-up to the first screen, and one visit
// from the tariff tap to the thank-you veil against the loopback service.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "engine/host/Runtime.h"
#include "engine/net/Http.h"
#include "run/App.h"
#include "run/Startup.h"
#include "tools/guestcard-peer/GuestcardPeer.h"
#include "view/screens/StartupParts.h"
#include "view/screens/terminal/Terminal.h"

namespace {

// Only clears the path, as remove_all does not mind a missing directory. Without the wipe a pass
// would find the files of the one before it.
std::filesystem::path scratch(const char* name) {
  auto d = std::filesystem::temp_directory_path() / name;
  std::filesystem::remove_all(d);
  return d;
}

// A headless terminal on its own sandbox, with its screens registered but not yet started: the
// caller runs app::startup on it before stepping frames or running script lines.
struct Run {
  explicit Run(const std::string& workUrl, const std::string& testHost, const char* box) {
    eng::Options o;
    o.headless = true;
    o.sandbox = scratch(box);
    o.resources = LIVENTA_SOURCE_DIR;
    rt = std::make_unique<eng::Runtime>(o);
    app::Settings s;
    s.workUrl = workUrl;
    s.onlineTestHost = testHost;
    s.onlineTestTimeoutMs = 500;
    app = std::make_unique<app::App>(*rt, s);
    app::registerTerminalScreens(rt->scenes, *app);
  }
  // The app was built on *rt, so it goes while the runtime still stands.
  ~Run() {
    app.reset();
    rt.reset();
  }
  // A failing script line throws with its text and error, so a benchmark breaks off instead of
  // timing steps that did not happen.
  void line(const std::string& l) {
    if (auto r = rt->harness.runLine(l); !r) throw std::runtime_error(l + ": " + r.error());
  }
  std::unique_ptr<eng::Runtime> rt;
  std::unique_ptr<app::App> app;
};

// From nothing to the login screen on display, offline (no request).
void BM_StartupToFirstScreen(benchmark::State& state) {
  for (auto _ : state) {
    // Built and torn down inside the timed loop, so the figure also covers wiping the sandbox,
    // registering the screens and the destructors.
    Run run("http://127.0.0.1:9/", "127.0.0.1:9", "liventa-bench-start");
    app::startup(*run.app, app::startupParts());
    while (run.rt->scenes.currentId().empty()) run.rt->step(eng::Runtime::kFrameMs);
    benchmark::DoNotOptimize(run.rt->scenes.currentId());
  }
}
BENCHMARK(BM_StartupToFirstScreen)->Unit(benchmark::kMillisecond);

// One pass visit read by NFC; the virtual clock runs through the fades.
void BM_VisitTapToThankYou(benchmark::State& state) {
  std::string error;
  auto fixture = peers::GuestcardPeer::readFixture(peers::GuestcardPeer::demoFixturePath(), error);
  peers::GuestcardPeer peer(*fixture);
  peer.start();
  Run run(peer.url(), "127.0.0.1:" + std::to_string(peer.port()), "liventa-bench-visit");
  app::startup(*run.app, app::startupParts());
  // Logs in and walks to the tariff screen once, outside the timing. Each pass starts on that
  // screen and has to end there.
  for (auto* l : {"wait 3000", R"(type "Логин" "demo@liventa.ru")", R"(type "Пароль" "demo1234")",
                  R"(tap "Войти")", "wait 700", R"(tap "Кафе «Ливента»")", "wait 700", R"(tap "Зал у окна")",
                  "wait 3000"})
    run.line(l);
  for (auto _ : state) {
    run.line(R"(tap "Проход по карте")");
    run.line("wait 700");
    run.line("nfc 04A10F3B");
    run.line("wait 700");
    // Doubles as the check of the pass: without the thank-you text this line throws.
    run.line(R"(expect text "Проходите!")");
    // Untimed: the veil is tapped away, so that the tariff button can be tapped again by the next
    // pass.
    state.PauseTiming();
    run.line("tap 400 1100");
    run.line("wait 3000");
    peer.clearRequests();
    state.ResumeTiming();
  }
  peer.stop();
}
BENCHMARK(BM_VisitTapToThankYou)->Unit(benchmark::kMillisecond);

// The service's share of a visit: the online test and one form POST on loopback.
void BM_PeerRoundTrip(benchmark::State& state) {
  std::string error;
  auto fixture = peers::GuestcardPeer::readFixture(peers::GuestcardPeer::demoFixturePath(), error);
  peers::GuestcardPeer peer(*fixture);
  peer.start();
  eng::Trace trace;
  trace.setKeep(false);
  eng::Http http(trace);
  for (auto _ : state) {
    (void)http.probe("127.0.0.1", peer.port(), 500);
    bool done = false;
    eng::HttpRequest req;
    req.method = "POST";
    // Joined as it stands, so url() has to end in a slash.
    req.url = peer.url() + "process/visit";
    req.headers = {{"Content-Type", "application/x-www-form-urlencoded"}, {"x-access-token", "deymevbty6u8a3i3q4g"}};
    req.body = "tariff_id=101&terminal_id=12&nfs_code=04A10F3B";
    // The callback writes to this pass's local `done`, so the loop below polls until the reply is
    // in, before that variable goes out of scope.
    auto h = http.request(req, [&](const eng::HttpReply&) { done = true; });
    while (!done) http.poll(50);
  }
  peer.stop();
}
BENCHMARK(BM_PeerRoundTrip)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
