/*
 * Drives File against a sandbox with two places for one name, the packaged resource and the
 * documents copy. The tests seed one, both or neither, load through the callback form or the
 * returning form, then read back the documents copy and the console. A documents copy that parses
 * wins; the resource steps in when that copy is absent or broken.
 */
#include <gtest/gtest.h>

#include "controller/file/File.h"
#include "tests/main/HelperSandbox.h"

namespace app {

TEST(File, FirstLoadCopiesTheDefaultThenReadsTheDocumentsCopy) {
  test::HelperSandbox box;
  box.putResource("data/ru/_interface/items.json", R"([{"id":1}])");
  File items(box.env(), "items.json");
  Value got;
  ASSERT_TRUE(items.load([&](const Value& v) { got = v; }));
  EXPECT_EQ(got, Value::parse(R"([{"id":1}])"));
  EXPECT_EQ(box.document("items.json"), R"([{"id":1}])");

  // The resource still holds id 1, so reading id 2 back proves that the saved copy takes
  // precedence.
  ASSERT_TRUE(items.save(Value::parse(R"([{"id":2}])")));
  EXPECT_EQ(items.load(), Value::parse(R"([{"id":2}])"));

  // A readable copy is read, not written again: the start-up costs no sync.
  box.putDocument("items.json", "[ {\"id\": 3} ]");
  EXPECT_EQ(items.load(), Value::parse(R"([{"id":3}])"));
  // Compares raw text: the parsed values would be equal even if the file had been rewritten.
  EXPECT_EQ(box.document("items.json"), "[ {\"id\": 3} ]");
}

TEST(File, ABrokenDocumentsCopyIsKeptAsideBeforeTheDefaultReplacesIt) {
  test::HelperSandbox box;
  box.putResource("data/ru/_interface/items.json", R"([])");
  box.putDocument("items.json", "[{\"id\":1},");
  File items(box.env(), "items.json");
  EXPECT_EQ(items.load(), Value::array());
  EXPECT_EQ(box.document("items.json.bad"), "[{\"id\":1},");
  EXPECT_EQ(box.document("items.json"), "[]");
  EXPECT_EQ(box.consoleCount("kept aside as items.json.bad"), 1);
  // A second broken copy goes beside the first, never over it.
  box.putDocument("items.json", "second");
  EXPECT_EQ(items.load(), Value::array());
  EXPECT_EQ(box.document("items.json.bad"), "[{\"id\":1},");
  EXPECT_EQ(box.document("items.json.bad2"), "second");
}

TEST(File, NeitherCopyReadableCallsNothing) {
  test::HelperSandbox box;
  bool called = false;
  EXPECT_FALSE(File(box.env(), "none.json").load([&](const Value&) { called = true; }));
  // An empty name fails with its own message, so one count of each message tells the two failures
  // apart.
  EXPECT_FALSE(File(box.env(), "").load([&](const Value&) { called = true; }));
  EXPECT_FALSE(called);
  EXPECT_EQ(box.consoleCount("loadFile is not loaded"), 1);
  EXPECT_EQ(box.consoleCount("fileName is missing"), 1);
}

}  // namespace app
