#pragma once
// A fresh run of the whole terminal for end-to-end scenarios: a headless
// Runtime on the virtual clock with its own sandbox, the App with the real
// notice banner, blocking overlay and NFC reader, the five screens, and the
// in-process guest-card peer (the demo fixture unless a test gives its own).
// Scenarios speak the harness's script language through line().
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/host/Runtime.h"
#include "run/App.h"
#include "tests/support/HttpPeer.h"
#include "tools/guestcard-peer/GuestcardPeer.h"

namespace app::e2e {

struct RunSetup {
  std::string platform = "android";
  bool simulator = false;          // a device unless a scenario asks for the simulator
  nlohmann::json fixture;          // null: the demo fixture
  bool start = true;               // run the start-up at once
  std::filesystem::path resources;  // the folder holding "data/"; empty: the source tree
};

class TerminalRun {
 public:
  explicit TerminalRun(RunSetup setup = {});
  ~TerminalRun();

  // The start-up with the components' factories (done by the constructor unless told not).
  void start();
  // One harness line; the result says which line failed and why.
  ::testing::AssertionResult line(const std::string& command);
  // Several lines, stopping at the first that fails.
  ::testing::AssertionResult script(const std::vector<std::string>& lines);
  // Runs app time in frame steps (replies land within a frame).
  void run(double ms);

  std::string screen() const { return rt->scenes.currentId(); }
  // Trace events of one kind, in order.
  std::vector<nlohmann::json> events(const std::string& ev) const;
  std::vector<std::string> sounds() const;
  std::vector<std::string> urls() const;
  // The notices shown, as "kind|text".
  std::vector<std::string> notices() const;
  // Form fields of the last request to that path.
  std::vector<peers::Request> requests(const std::string& method, const std::string& path) const {
    return peer->requests(method, path);
  }
  // Logs in through the login screen with the demo account and lands on "companies".
  ::testing::AssertionResult loginDemo();
  // From "companies": company, terminal, to "options" with the tariffs listed.
  ::testing::AssertionResult toOptions(const std::string& company, const std::string& terminal);

  std::filesystem::path documents(const std::string& name) const;

  // The open modal layer of that constructor's name (the top-most), or null.
  eng::Group* layer(const std::string& kind) const;
  // A tap at the centre of the layer's child at that path.
  ::testing::AssertionResult tapLayer(const std::string& kind, const std::string& path);
  // Shows an object that the screen keeps hidden, so a scenario can reach it.
  void reveal(const std::string& path);
  // A visit the peer accepted, as its form fields.
  std::vector<nlohmann::json> visits() const { return peer->visits(); }

  testsup::TempSandbox sandbox;
  std::unique_ptr<peers::GuestcardPeer> peer;
  std::unique_ptr<eng::Runtime> rt;
  std::unique_ptr<App> app;
};

}  // namespace app::e2e
