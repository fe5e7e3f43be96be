/*
 * Calls the program's main function in-process and checks exit codes, printed messages and the
 * trace file. The codes separate three outcomes: 0 for success, 1 for a failed script or a window
 * that cannot open, and 2 for a setup that cannot be used. The start callback registers the
 * fixture and goes to it at once, so these scripts need no open command.
 */
#include "engine/host/RunMain.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "engine/host/Runtime.h"
#include "engine/host/WindowHost.h"
#include "tests/engine/host/HostFixture.h"

namespace {

// Runs runMain on these arguments with the fixture screen registered.
int runWith(std::vector<std::string> args, bool* started = nullptr) {
  args.insert(args.begin(), "liventa");
  std::vector<char*> argv;
  // The pointers refer to the strings in args, so args must not change from here on. The closing
  // null follows the convention for argv and is not part of the count.
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  return eng::runMain(static_cast<int>(args.size()), argv.data(), [started](eng::Runtime& rt) {
    // Lets a test tell whether the run got as far as starting the application.
    if (started) *started = true;
    rt.scenes.add("fixture", [] { return std::make_unique<hosttest::ButtonScene>(); });
    rt.scenes.gotoScene("fixture");
    return std::shared_ptr<void>();
  });
}

// Hides the display for one test and puts it back afterwards.
struct NoDisplay {
  NoDisplay() {
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY"}) {
      const char* s = std::getenv(v);
      // An optional keeps an unset variable apart from one set to empty, and the copy survives the
      // unsetenv that follows.
      saved.emplace_back(v, s ? std::optional<std::string>(s) : std::nullopt);
      unsetenv(v);
    }
  }
  ~NoDisplay() {
    // Variables that were unset before are skipped and so stay unset.
    for (auto& [k, v] : saved)
      if (v) setenv(k.c_str(), v->c_str(), 1);
  }
  std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

class RunMain : public ::testing::Test {
 protected:
  std::string script(const std::string& text) {
    // Each call overwrites the same file, so a script has to be run before the next one is made. A
    // test that prepared two at once would run the second text twice.
    auto p = dir / "script.txt";
    std::ofstream(p) << text;
    return p.string();
  }
  std::string sandbox() { return (dir / "sb").string(); }
  testsup::TempSandbox dir{"liventa-main"};
};

TEST_F(RunMain, HeadlessScriptExitCodes) {
  const std::string ok = script("tap \"Нажми\"\nexpect text \"Готово\"\n");
  EXPECT_EQ(runWith({"--headless", "--script", ok, "--sandbox", sandbox()}), 0);
  const std::string bad = script("expect text \"Готово\"\n");
  testing::internal::CaptureStderr();
  EXPECT_EQ(runWith({"--headless", "--script", bad, "--sandbox", sandbox()}), 1);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("FAIL line 1: expect text \"Готово\": "), std::string::npos) << err;
}

TEST_F(RunMain, BadSetupsExitWithTwoAndAMessage) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  const Case cases[] = {
      {{"--frobnicate"}, "liventa: unknown option --frobnicate\nusage: liventa"},
      {{"--headless"}, "liventa: --headless needs a script"},
      {{"--headless", "--script", "/nonexistent/s.txt"}, "liventa: cannot read the script /nonexistent/s.txt"},
      {{"--headless", "--script", "-", "--trace", "/nonexistent/t.jsonl"},
       "liventa: cannot write the trace file /nonexistent/t.jsonl"},
  };
  for (auto& c : cases) {
    auto args = c.args;
    // Every case gets its own sandbox folder, which keeps the run away from the user's default
    // one.
    args.insert(args.end(), {"--sandbox", sandbox()});
    testing::internal::CaptureStderr();
    EXPECT_EQ(runWith(args), 2) << c.args[0];
    std::string err = testing::internal::GetCapturedStderr();
    // Only the start is compared, because the first case goes on with the full usage text.
    EXPECT_EQ(err.rfind(c.message, 0), 0u) << err;
  }
}

TEST_F(RunMain, HelpPrintsTheUsage) {
  testing::internal::CaptureStdout();
  bool started = false;
  EXPECT_EQ(runWith({"--help"}, &started), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), eng::optionsUsage());
  EXPECT_FALSE(started);
}

TEST_F(RunMain, WithoutADisplayAScriptRunsHeadlessElseItFails) {
  // Must come before the probe and both runs; its destructor restores the variables even if a
  // check fails.
  NoDisplay nd;
  EXPECT_FALSE(eng::WindowHost::probeDisplay().ok());
  const std::string s = script("tap \"Нажми\"\nexpect text \"Готово\"\n");
  testing::internal::CaptureStderr();
  // With a script there is still something useful to do without a window, so the run falls back to
  // headless and reports success.
  EXPECT_EQ(runWith({"--script", s, "--sandbox", sandbox()}), 0);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("cannot open the simulator window"), std::string::npos) << err;
  EXPECT_NE(err.find("running the script headless"), std::string::npos) << err;

  testing::internal::CaptureStderr();
  bool started = false;
  // Without a script there is nothing to fall back to, so the run fails before the application
  // starts.
  EXPECT_EQ(runWith({"--sandbox", sandbox()}, &started), 1);
  err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("cannot open the simulator window: no display"), std::string::npos) << err;
  EXPECT_FALSE(started);
}

TEST_F(RunMain, TraceToAFileHoldsTheScreenChange) {
  const std::string s = script("wait 100\n");
  auto trace = dir / "t.jsonl";
  ASSERT_EQ(runWith({"--headless", "--script", s, "--trace", trace.string(), "--sandbox", sandbox()}), 0);
  std::ifstream in(trace);
  std::string first;
  ASSERT_TRUE(std::getline(in, first));
  // Both sides are parsed so that spacing and member order do not matter. The time is 0 because
  // the screen is opened at start, before the script's wait moves the clock.
  EXPECT_EQ(nlohmann::json::parse(first), nlohmann::json::parse(R"({"t":0,"ev":"screen","id":"fixture"})"));
}

}  // namespace
