#pragma once
// A fresh headless run for the overlay components: its own sandbox, the
// virtual clock, the project's resources and theme, the real notice banner
// and blocking overlay, a fixture scene, and a loopback port for the online
// test (the device's network switch decides whether it answers).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/host/Runtime.h"
#include "engine/scene/Scene.h"
#include "run/App.h"
#include "main/Layout.h"
#include "main/Theme.h"
#include "tests/support/HttpPeer.h"
#include "tests/support/RunQueries.h"
#include "view/ui/layer/BlockScreen.h"
#include "view/ui/panel/Informer.h"
#include "view/ui/text/Text.h"

namespace app::layertest {

class LayerRun {
 public:
  LayerRun() {
    eng::Options o;
    o.headless = true;
    o.sandbox = sandbox.path();
    o.resources = LIVENTA_SOURCE_DIR;
    rt = std::make_unique<eng::Runtime>(o);
    testsup::failOnThemeFallback(rt->trace);
    rt->trace.setKeep(true);
    for (const char* id : {"lobby", "companies"})
      rt->scenes.add(id, [] { return std::make_unique<eng::Scene>(); });
    Settings s;
    s.onlineTestHost = "127.0.0.1:" + std::to_string(peer.port());
    s.workUrl = peer.url("/");
    app = std::make_unique<App>(*rt, s);
    if (auto t = loadConfig(app->env, app->env.interfaceDir() + "config.json")) {
      app->theme = std::move(t.value());
      app->theme.setTrace(&rt->trace);
    }
    makeBlockScreen(*app);
    makeInf(*app);
  }

  // A screen "fixture" to open layers on: a header bar and a few rows of
  // text; opening it runs `opener`, whose layers answer through report().
  void fixture(std::function<void(LayerRun&)> opener) {
    rt->scenes.add("fixture", [this, opener = std::move(opener)] {
      struct Fixture : eng::Scene {
        LayerRun* run;
        std::function<void(LayerRun&)> opener;
        void create(eng::Group& view, const nlohmann::json&) override {
          auto& header = view.insert(std::make_unique<eng::Rect>(800, 130));
          header.fill = eng::Paint::solid({0.36, 0.16, 0.53, 1});
          for (int i = 0; i < 6; ++i) {
            auto& t = view.insert(std::make_unique<Text>(
                *run->app, Value("Тариф №" + std::to_string(i + 1) + " — скидка 10%"), 700, "default"));
            t.x = 50;
            t.y = 200 + i * 150;
          }
          if (opener) opener(*run);
        }
      };
      auto s = std::make_unique<Fixture>();
      s->run = this;
      s->opener = opener;
      return s;
    });
  }
  // Notes a callback's value (compact JSON; "none" for a call without one).
  void report(const Value& v) { answers.push_back(dumpJson(v)); }
  void report() { answers.push_back("none"); }
  std::vector<std::string> answers;
  // Nothing of a layer is left in the overlay (the banner and the veils may stay).
  bool overlayHas(const std::string& name) { return overlay().find(name) != nullptr; }

  // Runs app time in frame steps.
  void run(double ms) { rt->runFor(ms); }
  // One harness line (tap, key, net, shot, ...); fails the test when it fails.
  void line(const std::string& command) {
    auto r = rt->harness.runLine(command);
    ASSERT_TRUE(r) << command << ": " << r.error();
  }
  bool consoleHas(const std::string& part) const {
    for (auto& l : events("console", "line"))
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  bool shows(const std::string& text) const { return testsup::shows(*rt, text); }
  std::vector<std::string> events(const std::string& ev, const std::string& member) const {
    return testsup::traced(*rt, ev, member);
  }
  eng::Group& overlay() { return rt->stage.overlayLayer(); }
  Informer& inf() { return *static_cast<Informer*>(app->Inf); }
  BlockScreen& veils() { return *static_cast<BlockScreen*>(app->blockScreen); }

  testsup::TempSandbox sandbox;
  testsup::HttpPeer peer;
  std::unique_ptr<eng::Runtime> rt;
  std::unique_ptr<App> app;
};

}  // namespace app::layertest
