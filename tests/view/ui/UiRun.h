#pragma once
// A fresh headless run for component tests: its own sandbox, the virtual
// clock, the project's resources and theme, a loopback peer for downloads and
// the online test, and a scene group to put components on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/host/Runtime.h"
#include "run/App.h"
#include "tests/support/HttpPeer.h"
#include "tests/support/RunQueries.h"

namespace app::test {

inline std::string fixture(const std::string& name) {
  return std::string(LIVENTA_SOURCE_DIR) + "/tests/view/ui/fixtures/" + name;
}

inline std::string readBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class UiRun {
 public:
  UiRun() {
    eng::Options o;
    o.headless = true;
    o.sandbox = sandbox.path();
    o.resources = LIVENTA_SOURCE_DIR;
    rt = std::make_unique<eng::Runtime>(o);
    testsup::failOnThemeFallback(rt->trace);
    Settings s;
    s.onlineTestHost = "127.0.0.1:" + std::to_string(peer.port());
    s.workUrl = peer.url("/");
    s.storageUrl = peer.url("/storage/");
    app = std::make_unique<App>(*rt, s);
    auto theme = loadConfig(app->env, "data/ru/_interface/config.json");
    EXPECT_TRUE(theme.ok()) << (theme.ok() ? "" : theme.error());
    if (theme.ok()) app->theme = std::move(theme.value());
    app->theme.setTrace(&rt->trace);
  }
  ~UiRun() {
    // Components first, while the run they act on still stands.
    rt->stage.sceneLayer().clear();
    rt->stage.overlayLayer().clear();
    eng::flushRemoved();
  }

  // Runs app time in frame steps; a transfer in flight holds the clock.
  void run(double ms) { rt->runFor(ms); }
  // Waits (real time, bounded) until no transfer is in flight, stepping the clock.
  void settle() {
    for (int i = 0; i < 200 && rt->http.inFlight(); ++i) {
      rt->http.poll(50);
      rt->step(eng::Runtime::kFrameMs);
    }
    rt->step(eng::Runtime::kFrameMs);
  }
  eng::Group& scene() { return rt->stage.sceneLayer(); }
  // Taps the centre of an object through the normal hit-testing.
  bool tapOn(const eng::DisplayObject& o) {
    eng::Bounds b = o.contentBounds();
    return rt->input.tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
  }
  std::filesystem::path docs(const std::string& name) const { return rt->fs.path(name, eng::Dir::Documents); }
  bool consoleHas(const std::string& part) const {
    for (auto& e : rt->trace.eventsOf("console"))
      if (e.value("line", "").find(part) != std::string::npos) return true;
    return false;
  }

  testsup::TempSandbox sandbox;
  testsup::HttpPeer peer;
  std::unique_ptr<eng::Runtime> rt;
  std::unique_ptr<App> app;
};

}  // namespace app::test
