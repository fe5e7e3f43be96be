#pragma once
// A fresh headless run of the shell for tests: its own sandbox, the virtual
// clock, the project's resources, recording stand-ins for the banner and the
// blocking overlay, and fixture screens under the terminal's ids.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/host/Runtime.h"
#include "run/App.h"
#include "tests/support/HttpPeer.h"

namespace app::test {

struct Notice {
  std::string text, kind;
};

class RecordingNotices : public NoticeBoard {
 public:
  void say(const std::string& text, const std::string& kind) override { said.push_back({text, kind}); }
  std::vector<Notice> said;
};

class RecordingVeils : public Veils {
 public:
  void block() override { calls.push_back("block"); }
  void unBlock() override {
    calls.push_back("unBlock");
    on = false;
  }
  void noConnectScreen(std::function<void()>) override {
    calls.push_back("noConnectScreen");
    on = true;
  }
  void thankYouScreen(std::function<void()>) override { calls.push_back("thankYouScreen"); }
  void thankYouScreenClear() override { calls.push_back("thankYouScreenClear"); }
  void welcomeScreen(std::function<void()>) override { calls.push_back("welcomeScreen"); }
  bool isOn() const override { return on; }
  void addOnBack(std::function<void()> cb) override { onBack.push_back(std::move(cb)); }
  std::vector<std::string> calls;
  std::vector<std::function<void()>> onBack;
  bool on = false;
};

class AppRun {
 public:
  explicit AppRun(const std::vector<std::string>& screens = {"lobby", "companies", "points", "options", "menu",
                                                              "about"},
                  const std::filesystem::path& resources = LIVENTA_SOURCE_DIR) {
    eng::Options o;
    o.headless = true;
    o.sandbox = sandbox.path();
    o.resources = resources;
    rt = std::make_unique<eng::Runtime>(o);
    for (auto& id : screens) rt->scenes.add(id, [] { return std::make_unique<eng::Scene>(); });
    Settings s;
    s.onlineTestHost = "127.0.0.1:" + std::to_string(peer.port());
    s.workUrl = peer.url("/");
    app = std::make_unique<App>(*rt, s);
    app->Inf = &notices;
    app->blockScreen = &veils;
  }
  // Runs app time in frame steps; a request in flight holds the clock.
  void run(double ms) { rt->runFor(ms); }
  std::string screen() const { return rt->scenes.currentId(); }

  testsup::TempSandbox sandbox;
  testsup::HttpPeer peer;
  RecordingNotices notices;
  RecordingVeils veils;
  std::unique_ptr<eng::Runtime> rt;
  std::unique_ptr<App> app;
};

}  // namespace app::test
