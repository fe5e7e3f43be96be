/*
 * Exercises the LFS file helper against a sandbox that supplies its environment, its directories
 * and a record of console lines. Each test builds its own sandbox first and the helper from
 * box.env(), so no file carries over from one test to the next. Outcomes are read from return
 * values and callbacks, from the files left in the sandbox, and from counts of console lines.
 */
#include "controller/file/LFS.h"

#include <gtest/gtest.h>

#include "tests/main/HelperSandbox.h"

namespace app {

TEST(LFS, SaveLoadAndIs) {
  test::HelperSandbox box;
  LFS lfs(box.env());
  EXPECT_TRUE(lfs.save(Value{{"a", 1}}, "a.json"));
  EXPECT_TRUE(lfs.is("a.json"));
  EXPECT_FALSE(lfs.is("b.json"));
  EXPECT_FALSE(lfs.is(""));
  EXPECT_EQ((*lfs.load("a.json"))["a"], 1);
  EXPECT_EQ(box.consoleCount("LFS.load: a.json"), 1);
  box.putResource("r.json", "[1]");
  // The second argument sends the lookup to the resources. Without it the same name is looked for
  // elsewhere and gives nothing.
  EXPECT_EQ(lfs.load("r.json", true), Value::array({1}));
  EXPECT_FALSE(lfs.load("r.json"));
}

TEST(LFS, DeleteActsOnTheDocumentsDirectory) {
  test::HelperSandbox box;
  LFS lfs(box.env());
  box.putDocument("x.json", "{}");
  int called = 0;
  // Caches is passed, yet the file written by putDocument is the one that goes. The callback runs
  // on success only, so the repeated call leaves the count at 1.
  EXPECT_TRUE(lfs.remove("x.json", eng::Dir::Caches, [&] { ++called; }));
  EXPECT_EQ(called, 1);
  EXPECT_FALSE(box.document("x.json"));
  EXPECT_EQ(box.consoleCount("File removed"), 1);
  EXPECT_FALSE(lfs.remove("x.json", eng::Dir::Caches, [&] { ++called; }));
  EXPECT_EQ(called, 1);
}

TEST(LFS, RenameReportsTheOutcome) {
  test::HelperSandbox box;
  LFS lfs(box.env());
  box.putDocument("a.txt", "1");
  std::vector<bool> outcomes;
  lfs.rename("a.txt", "b.txt", eng::Dir::Documents, [&](bool ok) { outcomes.push_back(ok); });
  // a.txt is already b.txt by now, so this rename has no source and reports false through its
  // callback.
  lfs.rename("a.txt", "c.txt", eng::Dir::Documents, [&](bool ok) { outcomes.push_back(ok); });
  EXPECT_EQ(outcomes, (std::vector<bool>{true, false}));
  EXPECT_EQ(box.consoleCount("fileRename: a.txt/b.txt"), 1);
  EXPECT_EQ(box.consoleCount("File not renamed"), 1);
}

TEST(LFS, FoldersListAndDeleteDir) {
  test::HelperSandbox box;
  LFS lfs(box.env());
  EXPECT_TRUE(lfs.makeDir("Logs"));
  EXPECT_TRUE(lfs.makeDir("Logs"));  // already there
  box.putDocument("Logs/20260311/1.txt", "a");
  box.putDocument("Logs/20260311/2.txt", "b");
  box.putDocument("Logs/top.txt", "c");
  box.putDocument("keep.json", "{}");
  auto top = lfs.list();
  EXPECT_EQ(std::count(top.begin(), top.end(), "."), 0);
  EXPECT_EQ(std::count(top.begin(), top.end(), ".."), 0);
  EXPECT_EQ(lfs.list("Logs/20260311"), (std::vector<std::string>{"1.txt", "2.txt"}));

  EXPECT_TRUE(lfs.deleteDir("Logs"));
  EXPECT_TRUE(lfs.list("Logs").empty());
  // Only keep.json is left, so the Logs folder itself went, not just its contents.
  EXPECT_EQ(lfs.list(), (std::vector<std::string>{"keep.json"}));
  EXPECT_EQ(box.consoleCount("remove file Logs/20260311/1.txt"), 1);
  EXPECT_EQ(box.consoleCount("dir Logs/20260311"), 1);

  EXPECT_FALSE(lfs.deleteDir(""));
  EXPECT_FALSE(lfs.deleteDir("."));
  // A path through the parent is refused, and so is the directory itself; keep.json must outlive
  // these calls.
  EXPECT_FALSE(lfs.deleteDir("../box"));
  EXPECT_TRUE(box.document("keep.json"));
}

}  // namespace app
