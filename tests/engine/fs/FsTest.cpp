/*
 * Exercises the file layer on real directories in a temporary sandbox that is new for each fixture
 * test. Paths come from a directory kind and a relative name, and asking for one creates the
 * sandbox folder it belongs to. The tests then cover atomic writes, listing, removal, folders
 * replaced by links and the temporary files that interrupted writes leave behind. A switch makes a
 * write stop just before its rename, so a crash can be imitated without ending the process.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>

#include "engine/fs/Fs.h"
#include "tests/support/HttpPeer.h"

namespace {

namespace fs = std::filesystem;
using eng::Dir;

unsigned modeOf(const fs::path& p) {
  // Starting from zeros means a path that cannot be examined reads as mode 0, which matches none
  // of the expected modes.
  struct stat st {};
  ::stat(p.c_str(), &st);
  return st.st_mode & 0777;
}

class FsTest : public ::testing::Test {
 protected:
  // Members are built in the order they are declared: the two paths need box, and files needs both
  // paths, so this order must stay.
  testsup::TempSandbox box;
  fs::path resources = box / "res";
  fs::path root = box / "sandbox";
  eng::Fs files{resources, root};
};

TEST_F(FsTest, SandboxDirectoriesAreMadeOwnerOnlyOnFirstUse) {
  EXPECT_FALSE(fs::exists(root)) << "nothing is made before it is needed";
  for (auto [dir, name] : {std::pair{Dir::Documents, "documents"}, {Dir::Temporary, "tmp"}, {Dir::Caches, "caches"}}) {
    // Asking for the path is what creates the folder; no file named x.json is written.
    auto p = files.path("x.json", dir);
    EXPECT_EQ(p, root / name / "x.json");
    EXPECT_TRUE(fs::is_directory(root / name));
    EXPECT_EQ(modeOf(root / name), 0700u) << name;
  }
  EXPECT_EQ(modeOf(root), 0700u);
  EXPECT_EQ(files.path("a.png", Dir::Resource), resources / "a.png");
  EXPECT_FALSE(fs::exists(resources)) << "the resource folder is never created";
}

TEST_F(FsTest, NamesCannotLeaveTheirDirectory) {
  auto docs = files.root(Dir::Documents);
  for (std::string name : {"../escape", "/etc/passwd", "a/../../b", "./c", "Logs/../../../d"}) {
    auto p = files.path(name, Dir::Documents);
    // A path outside docs becomes relative with a leading "..": docs/../escape would give
    // ../escape. Testing the first component therefore catches an escape without fixing how a bad
    // name has to be rewritten.
    auto rel = fs::relative(p, docs);
    EXPECT_FALSE(rel.empty()) << name;
    EXPECT_NE(rel.begin()->string(), "..") << name << " -> " << p;
  }
  EXPECT_EQ(files.path("Logs/today.txt", Dir::Documents), docs / "Logs" / "today.txt");
}

TEST_F(FsTest, WriteReadAndReplace) {
  auto p = files.path("id", Dir::Documents);
  EXPECT_FALSE(files.read(p));
  ASSERT_TRUE(files.writeAtomic(p, "first"));
  EXPECT_EQ(files.read(p), "first");
  // The length is given because the embedded zero byte would otherwise end the string after "a".
  std::string binary("a\0b\xff", 4);
  ASSERT_TRUE(files.writeAtomic(p, binary));
  EXPECT_EQ(files.read(p), binary);
  EXPECT_EQ(modeOf(p), 0600u);
  EXPECT_EQ(files.list(files.root(Dir::Documents))->size(), 1u) << "no temporary file stays behind";
}

TEST_F(FsTest, AWriteInterruptedBeforeTheRenameLeavesTheOldContentWhole) {
  auto p = files.path("orders.json", Dir::Documents);
  const std::string old = R"([{"sum":500}])";
  ASSERT_TRUE(files.writeAtomic(p, old));
  // The switch stays on until it is turned off again, so every write in between fails.
  files.failBeforeRenameForTest(true);
  // The new content is far longer than the old and shares nothing with it, so even a partial
  // overwrite would show in the read below.
  auto r = files.writeAtomic(p, std::string(100000, 'n'));
  EXPECT_FALSE(r.ok());
  EXPECT_EQ(files.read(p), old);
  files.failBeforeRenameForTest(false);
  ASSERT_TRUE(files.writeAtomic(p, "new"));
  EXPECT_EQ(files.read(p), "new");
}

TEST_F(FsTest, AWriteIntoAMissingFolderFailsWithAReason) {
  auto r = files.writeAtomic(files.path("nope/x.json", Dir::Documents), "x");
  ASSERT_FALSE(r.ok());
  // Only the file name is looked for, since the rest of the message holds a sandbox path that
  // differs between runs.
  EXPECT_NE(r.error().find("x.json"), std::string::npos);
}

TEST_F(FsTest, ListingGivesKindsAndRemovalIsRecursive) {
  auto docs = files.root(Dir::Documents);
  ASSERT_TRUE(files.mkdir(docs / "Logs" / "old"));
  ASSERT_TRUE(files.writeAtomic(docs / "Logs" / "a.txt", "a"));
  ASSERT_TRUE(files.writeAtomic(docs / "Logs" / "old" / "b.txt", "b"));
  ASSERT_TRUE(files.writeAtomic(docs / "id", "x"));
  auto l = files.list(docs / "Logs");
  ASSERT_TRUE(l);
  // Listing does not descend: b.txt lies inside old and is not counted, which leaves a.txt and
  // old.
  ASSERT_EQ(l->size(), 2u);
  EXPECT_EQ((*l)[0].name, "a.txt");
  EXPECT_FALSE((*l)[0].isDirectory);
  EXPECT_EQ((*l)[1].name, "old");
  EXPECT_TRUE((*l)[1].isDirectory);
  EXPECT_FALSE(files.list(docs / "missing"));

  EXPECT_FALSE(files.remove(docs / "Logs").ok()) << "remove takes no folder with content";
  ASSERT_TRUE(files.removeAll(docs / "Logs"));
  EXPECT_FALSE(files.exists(docs / "Logs"));
  EXPECT_TRUE(files.exists(docs / "id"));
  ASSERT_TRUE(files.rename(docs / "id", docs / "id2"));
  EXPECT_EQ(files.read(docs / "id2"), "x");
  ASSERT_TRUE(files.remove(docs / "id2"));
  EXPECT_FALSE(files.remove(docs / "id2").ok());
}

TEST_F(FsTest, ASandboxFolderThatIsALinkIsRefusedAndNothingGoesThroughIt) {
  const fs::path elsewhere = box / "elsewhere";
  fs::create_directories(elsewhere);
  fs::create_directories(root);
  // The link has to be in place before files is first asked for Documents, so that it is found
  // where the folder would otherwise be created.
  fs::create_directory_symlink(elsewhere, root / "documents");
  std::vector<std::string> lines;
  files.setConsole([&](const std::string& l) { lines.push_back(l); });
  const fs::path p = files.path("id", Dir::Documents);
  EXPECT_FALSE(files.writeAtomic(p, "secret").ok());
  EXPECT_FALSE(files.mkdir(files.path("Logs", Dir::Documents)).ok());
  EXPECT_FALSE(files.read(p));
  EXPECT_FALSE(files.list(files.root(Dir::Documents)));
  EXPECT_TRUE(fs::is_empty(elsewhere)) << "nothing written through the link";
  ASSERT_EQ(lines.size(), 1u) << "one console line however often it is used";
  EXPECT_NE(lines[0].find("is a link"), std::string::npos) << lines[0];
  // The other folders are real ones and stay usable.
  EXPECT_TRUE(files.writeAtomic(files.path("x", Dir::Caches), "x"));
}

TEST_F(FsTest, StaleTemporariesOfInterruptedWritesAreRemovedAndNothingElse) {
  auto docs = files.root(Dir::Documents);
  files.failBeforeRenameForTest(true);
  // This failed write leaves its temporary file in Documents, the first of the two expected below.
  EXPECT_FALSE(files.writeAtomic(docs / "id", "new").ok());
  fs::create_directories(docs / "Logs" / "20260101");
  files.failBeforeRenameForTest(false);
  // A completed write to the same name does not clear the earlier leftover, so id and a stale
  // temporary now lie side by side.
  ASSERT_TRUE(files.writeAtomic(docs / "id", "old"));
  files.failBeforeRenameForTest(true);
  EXPECT_FALSE(files.writeAtomic(docs / "Logs" / "20260101" / "090000.txt", "{}").ok());
  // Names that merely look alike are the user's and stay.
  for (const char* keep : {"notes.tmp-abcdef", ".x.tmp-abc", ".x.tmp-abcdefg", "..tmp-abcdef"})
    std::ofstream(docs / keep) << "keep";
  // One leftover is directly in Documents and one is two folders down, so 2 also shows that the
  // search is recursive. The kept names each miss the pattern in one way: no leading dot, a suffix
  // of three or seven letters, or nothing between the dots.
  EXPECT_EQ(eng::removeStaleTemporaries(root), 2);
  std::vector<std::string> left;
  for (auto& e : fs::recursive_directory_iterator(root))
    if (e.is_regular_file()) left.push_back(e.path().filename().string());
  // Directory iteration has no defined order, so the names are sorted before they are compared.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"..tmp-abcdef", ".x.tmp-abc", ".x.tmp-abcdefg", "id",
                                            "notes.tmp-abcdef"}));
  EXPECT_EQ(files.read(docs / "id"), "old");
}

TEST(FsDefaultRootTest, FollowsXdgDataHome) {
  const char* old = std::getenv("XDG_DATA_HOME");
  // The value is copied because the pointer from getenv may no longer be valid once setenv changes
  // the variable.
  std::string keep = old ? old : "";
  setenv("XDG_DATA_HOME", "/tmp/xdg-here", 1);
  EXPECT_EQ(eng::Fs::defaultSandboxRoot(), fs::path("/tmp/xdg-here/liventa"));
  if (old) setenv("XDG_DATA_HOME", keep.c_str(), 1);
  else unsetenv("XDG_DATA_HOME");
}

}  // namespace
