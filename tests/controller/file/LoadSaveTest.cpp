/*
 * Checks that LoadSave writes a JSON table to a sandbox file and reads back an equal value, and
 * that a failed save or load is reported without harm to earlier data.
 */
#include "controller/file/LoadSave.h"

#include <gtest/gtest.h>

#include "tests/main/HelperSandbox.h"

namespace app {

TEST(LoadSave, SavesIndentedAndLoadsBack) {
  test::HelperSandbox box;
  LoadSave saver(box.env());
  Value orders = Value::parse(R"({"12.3.2026":[{"name":"Анна","sum":500}]})");
  EXPECT_TRUE(saver.saveTable(orders, "orders.json"));
  EXPECT_NE(box.document("orders.json")->find('\n'), std::string::npos);
  EXPECT_EQ(saver.loadTable("orders.json"), orders);
  EXPECT_EQ(box.consoleCount("# save table"), 1);
  EXPECT_EQ(box.consoleCount("# load table"), 1);
}

TEST(LoadSave, NothingForMissingOrBrokenFiles) {
  test::HelperSandbox box;
  LoadSave saver(box.env());
  EXPECT_EQ(saver.loadTable("none.json"), std::nullopt);  // nothing, not an empty record
  box.putDocument("bad.json", "{\"a\":");
  EXPECT_EQ(saver.loadTable("bad.json"), std::nullopt);
  EXPECT_FALSE(saver.saveTable(Value::object(), ""));
  // Saving into the resources is refused, and a missing folder is not created on the way: both
  // calls return false.
  EXPECT_FALSE(saver.saveTable(Value::object(), "x.json", eng::Dir::Resource));
  EXPECT_FALSE(saver.saveTable(Value::object(), "nofolder/x.json"));
}

TEST(LoadSave, AnInterruptedWriteKeepsTheOldFile) {
  test::HelperSandbox box;
  LoadSave saver(box.env());
  ASSERT_TRUE(saver.saveTable(Value::array({1}), "orders.json"));
  // The switch stops a save before its rename, the step that would put [2] in place of the old
  // content. It is turned off again before the load, which must still give [1].
  box.fs().failBeforeRenameForTest(true);
  EXPECT_FALSE(saver.saveTable(Value::array({2}), "orders.json"));
  box.fs().failBeforeRenameForTest(false);
  EXPECT_EQ(saver.loadTable("orders.json"), Value::array({1}));
}

}  // namespace app
