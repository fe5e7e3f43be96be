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
#include "main/App.h"
#include "main/Layout.h"
#include "main/Theme.h"
#include "tests/support/HttpPeer.h"
#include "view/ui/layer/BlockScreen.h"
#include "view/ui/panel/Informer.h"
#include "tests/support/RunQueries.h"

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

  // Runs app time in frame steps.
  void run(double ms) { rt->runFor(ms); }
  // One harness line (tap, key, net, shot, ...); fails the test when it fails.
  void line(const std::string& command) {
    auto r = rt->harness.runLine(command);
    ASSERT_TRUE(r) << command << ": " << r.error();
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
