/*
 * Checks the file helpers against a sandbox: reading text and JSON resources, saving, renaming and
 * deleting documents, and downloading a URL to a temporary file. Outcomes are read from return
 * values, from callbacks and from counted console lines. Downloads are passed in as functions, so
 * the tests use no network.
 */
#include "controller/file/Files.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/main/HelperSandbox.h"

namespace app {

TEST(MainFiles, LoadFileAndJsonFromResources) {
  test::HelperSandbox box;
  box.putResource("data/a.txt", "hello");
  box.putResource("data/a.json", R"({"k":1})");
  box.putResource("data/bad.json", "{");
  int called = 0;
  EXPECT_EQ(loadFile(box.env(), "data/a.txt", eng::Dir::Resource, [&] { ++called; }), "hello");
  EXPECT_EQ(called, 1);
  // A missing file gives an empty result and leaves the callback alone; `called` stays at 1 from
  // the load above.
  EXPECT_FALSE(loadFile(box.env(), "data/none.txt", eng::Dir::Resource, [&] { ++called; }));
  EXPECT_EQ(called, 1);
  EXPECT_EQ(box.consoleCount("loadFile OK: data/a.txt"), 1);
  EXPECT_EQ(box.consoleCount("loadFile is not loaded"), 1);

  Value got;
  loadJson(box.env(), "data/a.json", [&](const Value& v) { got = v; });
  EXPECT_EQ(got["k"], 1);
  // Text that does not parse never reaches the callback, so the counter is still 1.
  loadJson(box.env(), "data/bad.json", [&](const Value&) { ++called; });
  EXPECT_EQ(called, 1);
}

TEST(MainFiles, DocumentsFunctions) {
  test::HelperSandbox box;
  const Env& env = box.env();
  EXPECT_TRUE(saveFile(env, "<html/>", "print.html"));
  EXPECT_TRUE(fileExists(env, "print.html"));
  EXPECT_FALSE(fileExists(env, "nothing.html"));
  EXPECT_FALSE(fileExists(env, ""));  // a missing name answers false
  EXPECT_EQ(box.consoleCount("fileName is missing"), 1);

  bool renamed = false;
  EXPECT_TRUE(fileRename(env, "print.html", "p2.html", eng::Dir::Documents, [&](bool ok) { renamed = ok; }));
  EXPECT_TRUE(renamed);
  EXPECT_EQ(box.consoleCount("\t1) fileRename OK"), 1);
  // The first rename moved the file away, so its old name is gone. The callback runs on failure
  // too, with false, whereas the one of `fileDelete` below runs on success only.
  EXPECT_FALSE(fileRename(env, "print.html", "p3.html", eng::Dir::Documents, [&](bool ok) { renamed = ok; }));
  EXPECT_FALSE(renamed);
  EXPECT_EQ(box.consoleCount("\t2) fileRename FAILED: "), 1);

  int removed = 0;
  EXPECT_TRUE(fileDelete(env, "p2.html", eng::Dir::Caches, [&] { ++removed; }));
  EXPECT_EQ(removed, 1);
  EXPECT_FALSE(fileDelete(env, "p2.html", eng::Dir::Caches, [&] { ++removed; }));
  EXPECT_EQ(removed, 1);
  EXPECT_EQ(box.consoleCount("File does not exist"), 1);

  EXPECT_TRUE(saveLog(env, "dump"));
  EXPECT_EQ(box.document("myfile.txt"), "dump");
  EXPECT_TRUE(removeFile(env, "myfile.txt"));
  EXPECT_FALSE(removeFile(env, "myfile.txt"));
}

TEST(MainFiles, LoadUrlKeepsOnlyASafeBaseName) {
  test::HelperSandbox box;
  std::vector<std::filesystem::path> dests;
  // Stands in for the network: it notes the target, writes the body and calls `done` before
  // returning, so `texts` is filled once `loadUrl` returns. The stream is a temporary and closes
  // at its semicolon, so the body is on disk when `done` reads it.
  Download fake = [&](const std::string&, const std::filesystem::path& dest,
                      std::function<void(bool, const std::string&)> done) {
    dests.push_back(dest);
    std::filesystem::create_directories(dest.parent_path());
    std::ofstream(dest) << "body";
    done(true, "");
  };
  std::vector<std::string> texts;
  for (std::string url : {"http://h/dir/list.json?x=1", "http://h/a/../../../etc/passwd", "http://h/..",
                          "http://h/%2e%2e%2fevil"})
    loadUrl(box.env(), fake, url, [&](const std::string& t) { texts.push_back(t); });
  ASSERT_EQ(dests.size(), 4u);
  const auto tmp = box.fs().root(eng::Dir::Temporary);
  // Whatever the URL holds, dots or percent codes included, the target must lie directly in the
  // temporary directory.
  for (const auto& d : dests) EXPECT_EQ(d.parent_path(), tmp) << d;
  // The query is cut off, a path keeps its last part, and "..", which is no usable name, becomes
  // "download".
  EXPECT_EQ(dests[0].filename(), "list.json");
  EXPECT_EQ(dests[1].filename(), "passwd");
  EXPECT_EQ(dests[2].filename(), "download");
  EXPECT_EQ(texts, (std::vector<std::string>(4, "body")));
  EXPECT_EQ(box.consoleCount("Load OK"), 4);
}

TEST(MainFiles, FailedDownloadCallsNothing) {
  test::HelperSandbox box;
  // Reports failure without writing a file; the reason must reach the console, and the text
  // callback must not run.
  Download failing = [](const std::string&, const std::filesystem::path&,
                        std::function<void(bool, const std::string&)> done) { done(false, "timeout"); };
  bool called = false;
  loadUrl(box.env(), failing, "http://h/f.json", [&](const std::string&) { called = true; });
  EXPECT_FALSE(called);
  EXPECT_EQ(box.consoleCount("Network error - download failed: timeout"), 1);
}

}  // namespace app
