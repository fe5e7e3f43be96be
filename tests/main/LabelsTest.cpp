/*
 * Checks how text made of key|value lines becomes a label map and how labels are read back. Text
 * goes through slash_cfg into Labels, and getLabel then looks a key up with a stand-by text for
 * missing ones. loadVars does the same from a resource file and reports its steps to the console,
 * which the sandbox lets the tests count.
 */
#include "main/Labels.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/main/HelperSandbox.h"

namespace app {

TEST(Labels, LinesOfKeyAndValue) {
  // The key ends at the first bar, so "a|b|c" gives key a and value b|c. When a key repeats, the
  // later line wins.
  struct Case {
    std::string text;
    std::string key;
    std::optional<std::string> value;  // nothing: no such label
  } cases[] = {
      {"welcome|Hello, user\r\n", "welcome", "Hello, user"},
      {"a|b|c\r\n", "a", "b|c"},
      {"|empty key\r\n", "", "empty key"},
      // A lone LF ends a line as well, and the value keeps its last byte.
      {"x|abc\n", "x", "abc"},
      {"x|a\n", "x", "a"},
      {"x|\r\n", "x", ""},
      {"first|1\r\nlast|2", "last", std::nullopt},  // no line end: not a line
      {"no bar here\r\nk|v\r\n", "no bar here", std::nullopt},
      {"k|old\r\nk|new\r\n", "k", "new"},
  };
  for (const auto& c : cases) {
    Labels l = slash_cfg(c.text);
    auto it = l.find(c.key);
    if (c.value) {
      ASSERT_NE(it, l.end()) << c.text;
      EXPECT_EQ(it->second, *c.value) << c.text;
    } else {
      EXPECT_EQ(it, l.end()) << c.text;
    }
  }
}

TEST(Labels, GetLabelTurnsBackslashNIntoLineBreaks) {
  // The doubled backslash puts two characters, a backslash and an n, into the text. They stay that
  // way in the map and turn into a real line break when getLabel reads them.
  Labels l = slash_cfg("two|line one\\nline two\r\nplain|text\r\n");
  EXPECT_EQ(getLabel(l, "two"), "line one\nline two");
  EXPECT_EQ(getLabel(l, "plain"), "text");
  EXPECT_EQ(getLabel(l, "missing"), "Nonamed");
  EXPECT_EQ(getLabel(Labels{}, ""), "Nonamed");
  EXPECT_EQ(bolt(Value("a\\nb\\n")), "a\nb\n");
  EXPECT_EQ(bolt(Value(5)), "5");
}

TEST(Labels, LoadVarsFromResources) {
  test::HelperSandbox box;
  box.putResource("data/ru/_interface/interface.txt", "connectionOK|Связь есть\r\nnoConnection|Нет связи\r\ntail|x");
  auto l = loadVars(box.env(), "data/ru/_interface/interface.txt");
  ASSERT_TRUE(l);
  EXPECT_EQ(getLabel(*l, "noConnection"), "Нет связи");
  // The tail line was dropped for want of a line end, so its key reads like any unknown one.
  EXPECT_EQ(getLabel(*l, "tail"), "Nonamed");
  EXPECT_EQ(box.consoleCount("@ loadVars. url=data/ru/_interface/interface.txt"), 1);
  EXPECT_EQ(box.consoleCount("--vars loaded ok."), 1);
  EXPECT_EQ(box.consoleCount("the last line has no line end"), 1);
  EXPECT_FALSE(loadVars(box.env(), "data/ru/_interface/none.txt"));
  EXPECT_EQ(box.consoleCount("\t[!] file in not loaded"), 1);
}

TEST(Labels, TheShippedLabelsLoad) {
  const std::filesystem::path src(LIVENTA_SOURCE_DIR);
  // Skips rather than fails when the source tree holds no label file.
  if (!std::filesystem::exists(src / "data/ru/_interface/interface.txt")) GTEST_SKIP() << "no shipped labels yet";
  eng::Fs fs(src, std::filesystem::temp_directory_path() / "liventa-helpers-labels");
  eng::Trace trace;
  Env env{fs, trace};
  auto l = loadVars(env, "data/ru/_interface/interface.txt");
  ASSERT_TRUE(l);
  for (const char* key : {"connectionOK", "noConnection", "smallerTextLabel", "biggerTextLabel"})
    EXPECT_NE(getLabel(*l, key), "Nonamed") << key;
  std::filesystem::remove_all(std::filesystem::temp_directory_path() / "liventa-helpers-labels");
}

}  // namespace app
