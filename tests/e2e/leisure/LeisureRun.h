#pragma once
// A run of the terminal with the leisure screens registered, a wall clock
// set to a known morning (unless told not) and an analytics key, so the
// scenarios see the trainer store, the event log and the analytics events.
#include <filesystem>
#include <optional>
#include <string>

#include "main/Dates.h"
#include "tests/e2e/TerminalRun.h"
#include "tests/support/LayoutShot.h"
#include "view/screens/leisure/LeisureScreens.h"

namespace app::e2e {

struct LeisureRun : TerminalRun {
  explicit LeisureRun(const LocalTime& now = {2026, 3, 7, 10, 0, 0})
      : LeisureRun(nlohmann::json::object(), now) {}
  LeisureRun(const nlohmann::json& settings, std::optional<LocalTime> now,
             const std::filesystem::path& resources = {})
      : TerminalRun(setup(resources)) {
    app->settings.raw.update(settings);
    app->settings.analyticsKey = "test-analytics-key";
    registerLeisureScreens(rt->scenes, *app);
    if (now) setLocalNow(*rt, *now);
    start();
    run(2500);  // the start-up's notice is gone
  }
  static RunSetup setup(const std::filesystem::path& resources) {
    RunSetup s;
    s.start = false;
    s.resources = resources;
    return s;
  }
  std::filesystem::path shot(const std::string& name) {
    auto dir = std::filesystem::path(LIVENTA_BINARY_DIR) / "shots" / "leisure";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(rt->writeShot(dir / name));
    EXPECT_TRUE(testsup::layoutClean(*rt, name));
    return dir / name;
  }
  int console(const std::string& line) const {
    int n = 0;
    for (auto& e : events("console")) n += e.value("line", "") == line;
    return n;
  }
  // The analytics events sent, their names without the platform.
  std::vector<nlohmann::json> analytics() const {
    std::vector<nlohmann::json> out;
    for (auto& e : events("analytics"))
      if (e.contains("event")) {
        auto name = e["event"].get<std::string>();
        if (auto at = name.find(": "); at != std::string::npos) name = name.substr(at + 2);
        out.push_back({{"event", name}, {"params", e.value("params", nlohmann::json::object())}});
      }
    return out;
  }
};

}  // namespace app::e2e
