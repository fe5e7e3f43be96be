#pragma once
// A fresh headless run for the terminal's card-reading and telephone layers:
// the virtual clock, the project's resources, theme and sounds, the real
// notice banner, blocking overlay and NFC reader, the guest-card peer with
// its demo data, and a fixture tariff screen under the layers.
#include <gtest/gtest.h>

#include "tests/support/LayoutShot.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "controller/phone/NFC.h"
#include "engine/host/Runtime.h"
#include "engine/scene/Scene.h"
#include "run/App.h"
#include "main/Sound.h"
#include "main/Theme.h"
#include "tests/support/HttpPeer.h"
#include "tools/guestcard-peer/GuestcardPeer.h"
#include "view/ui/button/Button.h"
#include "view/ui/layer/BlockScreen.h"
#include "view/ui/panel/Informer.h"
#include "view/ui/panel/TextBar.h"
#include "tests/support/RunQueries.h"

namespace app::cardtest {

// A tariff screen as the layers find it: a header and a few tariff buttons.
class FixtureScene : public eng::Scene {
 public:
  explicit FixtureScene(App& app) : app_(app) {}
  void create(eng::Group& view, const nlohmann::json&) override {
    const double W = app_.rt.stage.contentWidth();
    view.insert(std::make_unique<TextBar>(app_, W, 200, Value("Зал у окна"), "mainHeaderWhite", "optionsHeaderBgColor"),
                "header");
    double y = 220;
    for (const char* t : {"Кофе с десертом", "Бизнес-ланч", "Абонемент"}) {
      auto& b = view.insert(std::make_unique<Button>(app_, Value(t), W - 80, std::nullopt, "buttonListSmall"));
      b.x = 40;
      b.y = y;
      y += b.buttonHeight() + 30;
    }
  }

 private:
  App& app_;
};

struct Setup {
  std::string platform = "android";
  bool simulator = false;
};

class CardLayerRun {
 public:
  explicit CardLayerRun(Setup setup = {}) {
    std::string err;
    auto fx = peers::GuestcardPeer::readFixture(peers::GuestcardPeer::demoFixturePath(), err);
    EXPECT_TRUE(fx) << err;
    peer = std::make_unique<peers::GuestcardPeer>(fx ? *fx : nlohmann::json::object());
    EXPECT_TRUE(peer->start()) << peer->error();

    eng::Options o;
    o.headless = true;
    o.sandbox = sandbox.path();
    o.resources = LIVENTA_SOURCE_DIR;
    o.platform = setup.platform;
    rt = std::make_unique<eng::Runtime>(o);
    testsup::failOnThemeFallback(rt->trace);
    rt->trace.setKeep(true);
    rt->system.facts().platform = setup.platform;
    rt->system.facts().isSimulator = setup.simulator;
    Settings s;
    s.workUrl = peer->url();
    s.onlineTestHost = "127.0.0.1:" + std::to_string(peer->port());
    s.workPhone = "+78002000000";
    app = std::make_unique<App>(*rt, s);
    if (auto t = loadConfig(app->env, app->env.interfaceDir() + "config.json")) {
      app->theme = std::move(t.value());
      app->theme.setTrace(&rt->trace);
      loadSounds(app->theme, *app->audio, rt->trace);
    }
    makeBlockScreen(*app);
    app->nfc = makeNfc(*app);
    makeInf(*app);
    App* a = app.get();
    rt->scenes.add("options", [a] { return std::make_unique<FixtureScene>(*a); });
    rt->scenes.add("lobby", [] { return std::make_unique<eng::Scene>(); });
    EXPECT_TRUE(rt->gotoScreen("options", nlohmann::json::object()).ok());
    run(3000);  // the reader's start and its notice are over
    rt->trace.clearKept();
  }
  ~CardLayerRun() {
    rt->stage.sceneLayer().clear();
    rt->stage.overlayLayer().clear();
    eng::flushRemoved();
  }

  // Runs app time in frame steps; a request in flight holds the clock.
  void run(double ms) { rt->runFor(ms); }
  // One harness line; fails the test when it fails.
  void line(const std::string& command) {
    auto r = rt->harness.runLine(command);
    EXPECT_TRUE(r) << command << ": " << (r ? "" : r.error());
  }
  bool shows(const std::string& text) const { return testsup::shows(*rt, text); }
  std::vector<std::string> events(const std::string& ev, const std::string& member) const {
    return testsup::traced(*rt, ev, member);
  }
  std::vector<std::string> sounds() const { return events("sound", "id"); }
  std::vector<std::string> urls() const { return events("url", "url"); }
  // The notices shown, as "kind|text".
  std::vector<std::string> notices() const {
    std::vector<std::string> out;
    for (auto& e : rt->trace.eventsOf("notice"))
      out.push_back(e.value("kind", std::string()) + "|" + e.value("text", std::string()));
    return out;
  }
  // `layer` events as "name:phase".
  std::vector<std::string> layers() const {
    std::vector<std::string> out;
    for (auto& e : rt->trace.eventsOf("layer"))
      out.push_back(e.value("name", std::string()) + ":" + e.value("phase", std::string()));
    return out;
  }
  bool consoleHas(const std::string& part) const {
    for (auto& e : rt->trace.eventsOf("console"))
      if (e.value("line", "").find(part) != std::string::npos) return true;
    return false;
  }
  eng::Group& overlay() { return rt->stage.overlayLayer(); }
  // Writes a shot of the run under the build's shots folder and answers its path.
  std::filesystem::path shot(const std::string& name) {
    auto dir = std::filesystem::path(LIVENTA_BINARY_DIR) / "shots" / "layers";
    std::filesystem::create_directories(dir);
    auto file = dir / name;
    auto r = rt->writeShot(file);
    EXPECT_TRUE(r.ok()) << name;
    EXPECT_TRUE(testsup::layoutClean(*rt, name));
    return file;
  }

  testsup::TempSandbox sandbox;
  std::unique_ptr<peers::GuestcardPeer> peer;
  std::unique_ptr<eng::Runtime> rt;
  std::unique_ptr<App> app;
};

// A picture made by qrencode or zint, so codes are checked against real ones.
inline bool have(const char* tool) {
  return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}
inline std::filesystem::path codePicture(const std::filesystem::path& dir, const std::string& kind,
                                         const std::string& text) {
  auto p = dir / (kind + ".png");
  std::string c = kind == "qr" ? "qrencode -s 6 -o '" + p.string() + "' '" + text + "'"
                               : "zint -b 20 --scale=2 -o '" + p.string() + "' -d '" + text + "' >/dev/null";
  return std::system(c.c_str()) == 0 ? p : std::filesystem::path();
}

}  // namespace app::cardtest
