/*
 * Checks the command line parser through the result it returns: filled options on success, an
 * error sentence on failure. Good lines are compared field by field and bad ones by their message.
 * Settings files are written to a temporary directory first and then named on the command line.
 * The arguments are passed without a program name in front.
 */
#include "engine/host/Options.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/HttpPeer.h"

namespace {

TEST(Options, DefaultsAndEveryOption) {
  auto d = eng::parseOptions(std::vector<std::string>{});
  ASSERT_TRUE(d.ok());
  EXPECT_FALSE(d.value().headless);
  EXPECT_FALSE(d.value().software);
  EXPECT_EQ(d.value().platform, "android");
  EXPECT_EQ(d.value().screenWidth, 720);
  EXPECT_EQ(d.value().screenHeight, 1280);
  // Without a settings file the settings are an empty JSON object rather than null, so code can
  // treat them as an object without asking first.
  EXPECT_TRUE(d.value().settings.is_object());
  EXPECT_TRUE(d.value().settings.empty());

  // Both ways of giving a value appear here, as the next argument and joined by an equals sign, as
  // in --trace=t.jsonl. A lone dash after --script is taken as its value, not as another option.
  auto o = eng::parseOptions({"--headless", "--script", "-", "--trace=t.jsonl", "--sandbox", "/tmp/sb", "--resources",
                              "/r", "--platform", "ios", "--screen", "1536x2048", "--shots", "out", "--software", "--seed", "7"});
  ASSERT_TRUE(o.ok()) << o.error();
  auto& v = o.value();
  EXPECT_TRUE(v.headless);
  EXPECT_TRUE(v.software);
  EXPECT_EQ(v.script, "-");
  EXPECT_EQ(v.trace, "t.jsonl");
  EXPECT_EQ(v.sandbox, "/tmp/sb");
  EXPECT_EQ(v.resources, "/r");
  EXPECT_EQ(v.platform, "ios");
  EXPECT_EQ(v.screenWidth, 1536);
  EXPECT_EQ(v.screenHeight, 2048);
  EXPECT_EQ(v.shots, "out");
  EXPECT_EQ(v.seed, 7u);
  EXPECT_FALSE(d.value().seed);
  EXPECT_TRUE(eng::parseOptions({"-h"}).value().help);
}

TEST(Options, BadCommandLinesSayWhatIsWrong) {
  struct Case {
    std::vector<std::string> args;
    const char* error;
  };
  // The size cases show that both sides must be above zero (0x1280, 720x-5) and that text left
  // over after a good size is refused, not ignored (720x1280x3). The flags --headless and
  // --software refuse even a value that agrees with them.
  const Case cases[] = {
      {{"--verbose"}, "unknown option --verbose"},
      {{"script.txt"}, "unexpected argument script.txt"},
      {{"--script"}, "option --script needs a value"},
      {{"--trace="}, "option --trace needs a value"},
      {{"--headless=yes"}, "option --headless takes no value"},
      {{"--software=1"}, "option --software takes no value"},
      {{"--platform", "windows"}, "--platform must be android or ios, not windows"},
      {{"--screen", "720"}, "--screen must be WIDTHxHEIGHT in pixels (like 720x1280), not 720"},
      {{"--screen", "0x1280"}, "--screen must be WIDTHxHEIGHT in pixels (like 720x1280), not 0x1280"},
      {{"--screen", "720x-5"}, "--screen must be WIDTHxHEIGHT in pixels (like 720x1280), not 720x-5"},
      {{"--screen", "720x1280x3"}, "--screen must be WIDTHxHEIGHT in pixels (like 720x1280), not 720x1280x3"},
      {{"--seed", "x"}, "--seed must be a positive whole number, not x"},
      {{"--settings", "/nonexistent/s.json"}, "cannot read the settings file /nonexistent/s.json"},
  };
  for (auto& c : cases) {
    auto r = eng::parseOptions(c.args);
    ASSERT_FALSE(r.ok()) << c.args[0];
    EXPECT_EQ(r.error(), c.error);
  }
}

TEST(Options, SettingsAreKeptAsTheirJson) {
  testsup::TempSandbox dir("liventa-opts");
  // The stream is a temporary, so the file is flushed and closed at the end of that statement,
  // before its path reaches the parser.
  auto write = [&](const char* name, const char* text) {
    std::ofstream(dir / name) << text;
    return (dir / name).string();
  };
  auto ok = eng::parseOptions(
      {"--settings", write("s.json", R"({"workUrl":"http://127.0.0.1:9/","onlineTestTimeoutMs":500,"extra":[1]})")});
  ASSERT_TRUE(ok.ok()) << ok.error();
  EXPECT_EQ(ok.value().settings["workUrl"], "http://127.0.0.1:9/");
  EXPECT_EQ(ok.value().settings["onlineTestTimeoutMs"], 500);
  // A key with an array value comes through unchanged, since the object is kept as it was read.
  EXPECT_EQ(ok.value().settings["extra"], nlohmann::json::array({1}));

  auto bad = eng::parseOptions({"--settings", write("bad.json", "{oops")});
  ASSERT_FALSE(bad.ok());
  EXPECT_NE(bad.error().find("is not valid JSON"), std::string::npos);
  // [1,2] is valid JSON, so it gets past the parse and is stopped by the separate demand for an
  // object at the top level.
  auto list = eng::parseOptions({"--settings", write("list.json", "[1,2]")});
  ASSERT_FALSE(list.ok());
  EXPECT_NE(list.error().find("must hold a JSON object"), std::string::npos);
}

}  // namespace
