/*
 * Checks the loaders of interface files on a sandbox folder, by their results and by the console
 * lines they leave.
 */
#include "model/load/Loaders.h"

#include <gtest/gtest.h>

#include "tests/main/HelperSandbox.h"

namespace app {

TEST(Loaders, InterfaceFilesOfTheLanguage) {
  test::HelperSandbox box;
  box.putResource("data/ru/_interface/events.json", R"({"events":[1,2],"other":0})");
  box.putResource("data/ru/_interface/texts/about.json", R"({"raw": true})");
  box.putResource("data/ru/_interface/list.txt", "a\r\nb\r\n---\r\n\r\nc\r\n");
  box.putResource("data/ru/pages.json", R"({"data":{"x":1}})");
  const Env& env = box.env();
  EXPECT_EQ((*LoadCfg(env, "events"))["other"], 0);
  // Gives the member named like the file, where LoadCfg gives the whole document.
  EXPECT_EQ(loadCfg(env, "events"), Value::array({1, 2}));
  EXPECT_FALSE(LoadCfg(env, ""));
  EXPECT_FALSE(loadCfg(env, "none"));
  EXPECT_EQ(LoadTxt(env, "about"), R"({"raw": true})");
  // "---" starts a new group, and blank lines and "\r" are dropped.
  EXPECT_EQ(*LoadListing(env, "list"), (std::vector<std::vector<std::string>>{{"a", "b"}, {"c"}}));
  EXPECT_EQ((*LoadJson(env, "data/ru/pages.json"))["x"], 1);
  EXPECT_EQ(box.consoleCount("LoadFile OK: data/ru/_interface/events.json"), 2);
  EXPECT_FALSE(LoadFile(env, "data/none"));
  // These are "none" and "data/none"; the empty name above tries no file.
  EXPECT_EQ(box.consoleCount("LoadFile is not loaded"), 2);
}

}  // namespace app
