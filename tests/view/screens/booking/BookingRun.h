#pragma once
// A fresh headless run for the booking windows and screens: the virtual
// clock, its own sandbox with "items.json" and "orders.json" fixtures when
// given, the project's theme, the real notice banner and a fixture scene
// whose view hosts the windows. Scenarios speak the harness's language.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "controller/file/File.h"
#include "engine/host/Runtime.h"
#include "engine/scene/Scene.h"
#include "tests/support/LayoutShot.h"
#include "run/App.h"
#include "main/Theme.h"
#include "tests/support/Files.h"
#include "tests/support/HttpPeer.h"
#include "tests/support/RunQueries.h"
#include "tools/mailrelay-peer/MailRelayPeer.h"
#include "view/screens/booking/BookingScreens.h"
#include "view/ui/panel/Informer.h"

namespace app::bookingtest {

struct Setup {
  std::string items;   // "items.json" in the documents; empty: the resource default
  std::string orders;  // "orders.json" in the documents; empty: none
  nlohmann::json settings = nlohmann::json::object();
  // A loopback mail relay answering "OK" as mailRelayUrl, and a second peer
  // as the online test's host, so the relay can go while the network stays.
  bool relay = false;
  std::filesystem::path resources;  // the folder holding "data/"; empty: the source tree
};

class BookingRun {
 public:
  explicit BookingRun(Setup setup = {}) {
    eng::Options o;
    o.headless = true;
    o.sandbox = sandbox.path();
    o.resources = setup.resources.empty() ? std::filesystem::path(LIVENTA_SOURCE_DIR) : setup.resources;
    rt = std::make_unique<eng::Runtime>(o);
    rt->trace.setKeep(true);
    if (!setup.items.empty()) put("items.json", setup.items);
    if (!setup.orders.empty()) put("orders.json", setup.orders);
    if (setup.relay) {
      relay = std::make_unique<peers::MailRelayPeer>();
      probe = std::make_unique<peers::MailRelayPeer>();
      EXPECT_TRUE(relay->start()) << relay->error();
      EXPECT_TRUE(probe->start()) << probe->error();
      relay->setSuccessReply("OK");
      setup.settings["mailRelayUrl"] = relay->url();
      setup.settings["onlineTestHost"] = "127.0.0.1:" + std::to_string(probe->port());
    }
    Settings s;
    s.apply(setup.settings);
    app = std::make_unique<App>(*rt, s);
    if (auto t = loadConfig(app->env, app->env.interfaceDir() + "config.json")) {
      app->theme = std::move(t.value());
      app->theme.setTrace(&rt->trace);
    }
    makeInf(*app);
    app->booking->ITEMS = std::make_unique<File>(app->env, "items.json");
    if (auto items = app->booking->ITEMS->load()) app->booking->ITEMS_OBJ = std::move(*items);
    rt->scenes.add("fixture", [] { return std::make_unique<eng::Scene>(); });
    rt->scenes.add("lobby", [] { return std::make_unique<eng::Scene>(); });
    booking::registerBookingScreens(rt->scenes, *app);
    EXPECT_TRUE(rt->gotoScreen("fixture", nlohmann::json::object()).ok());
    run(600);
  }
  ~BookingRun() {
    rt->stage.sceneLayer().clear();
    rt->stage.overlayLayer().clear();
    eng::flushRemoved();
  }

  // The fixture scene's view: windows open into it.
  eng::Group& host() { return *rt->scenes.current()->view(); }
  void run(double ms) { rt->runFor(ms); }
  ::testing::AssertionResult line(const std::string& command) {
    auto r = rt->harness.runLine(command);
    if (!r) return ::testing::AssertionFailure() << command << ": " << r.error();
    return ::testing::AssertionSuccess();
  }
  ::testing::AssertionResult script(const std::vector<std::string>& lines) {
    for (const auto& l : lines)
      if (auto r = line(l); !r) return r;
    return ::testing::AssertionSuccess();
  }
  // A tap at the centre of the object, through the harness's hit-testing.
  ::testing::AssertionResult tapOn(const eng::DisplayObject* obj) {
    if (!obj) return ::testing::AssertionFailure() << "no object to tap";
    auto b = obj->contentBounds();
    return line("tap " + std::to_string((b.xMin + b.xMax) / 2) + " " + std::to_string((b.yMin + b.yMax) / 2));
  }
  bool shows(const std::string& text) const { return testsup::shows(*rt, text); }
  std::vector<std::string> notices() const {
    std::vector<std::string> out;
    for (auto& e : rt->trace.eventsOf("notice"))
      out.push_back(e.value("kind", std::string()) + "|" + e.value("text", std::string()));
    return out;
  }
  std::filesystem::path documents(const std::string& name) const {
    return rt->fs.path(name, eng::Dir::Documents);
  }
  Value documentJson(const std::string& name) const {
    return Value::parse(testsup::readFile(documents(name)), nullptr, false);
  }
  // Writes a shot under build/shots/booking/ and fails when none was
  // written or when the layout check finds a text no one can read.
  ::testing::AssertionResult shot(const std::string& name) {
    auto dir = std::filesystem::path(LIVENTA_BINARY_DIR) / "shots" / "booking";
    std::filesystem::create_directories(dir);
    auto r = rt->writeShot(dir / (name + ".png"));
    if (!r) return ::testing::AssertionFailure() << name << ": " << r.error();
    return testsup::layoutClean(*rt, name);
  }

  std::unique_ptr<peers::MailRelayPeer> relay, probe;
  testsup::TempSandbox sandbox;
  std::unique_ptr<eng::Runtime> rt;
  std::unique_ptr<App> app;

 private:
  void put(const std::string& name, const std::string& bytes) {
    auto p = rt->fs.path(name, eng::Dir::Documents);
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
  }
};

}  // namespace app::bookingtest
