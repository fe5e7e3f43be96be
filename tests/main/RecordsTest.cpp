/*
 * Checks lookups in nested record lists, reversing and copying, and the console dumps of records.
 * Lookups give either a path of positions or the entry itself, and dumps must mask sensitive
 * members.
 */
#include "main/Records.h"

#include <gtest/gtest.h>

namespace app {

TEST(Records, SearchPosByIdOwnIdBeforeChildren) {
  Value list = Value::parse(R"([{"id":1,"content":[{"id":5},{"id":2}]},{"id":2},{"id":"7","content":[{"id":9}]}])");
  EXPECT_EQ(searchPosById(list, 1), (std::vector<size_t>{0}));
  // Id 2 is both a child of the first entry and the second entry itself. An entry's children are
  // searched before the next entry, so the path is {0, 1}.
  EXPECT_EQ(searchPosById(list, 2), (std::vector<size_t>{0, 1}));
  EXPECT_EQ(searchPosById(list, 9), (std::vector<size_t>{2, 0}));
  // The stored id is the text "7", yet the number 7 finds it.
  EXPECT_EQ(searchPosById(list, 7), (std::vector<size_t>{2}));
  EXPECT_FALSE(searchPosById(list, 42));
  EXPECT_EQ((*getId(list, 2))["id"], 2);
  // getId looks at the top level only, and 9 exists just as a child.
  EXPECT_FALSE(getId(list, 9));
}

TEST(Records, ReversalAndCopy) {
  Value list = Value::array({1, 2, 3});
  // revTable returns a reversed copy, while reverseTable changes the list it is given.
  EXPECT_EQ(revTable(list), Value::array({3, 2, 1}));
  EXPECT_EQ(list, Value::array({1, 2, 3}));
  reverseTable(list);
  EXPECT_EQ(list, Value::array({3, 2, 1}));
  Value rec = Value::parse(R"({"a":{"b":1}})");
  Value c = copy(rec);
  // The change is made two levels down, so a shallow copy would show it in rec.
  c["a"]["b"] = 2;
  EXPECT_EQ(rec["a"]["b"], 1);
}

TEST(Records, DumpsNeverShowSecrets) {
  eng::Trace trace;
  Value rec = Value::parse(R"({"login":"anna","password":"s3cret","user":{"userToken":"tok123","n":1}})");
  printr(trace, rec, "login");
  tabler(trace, rec);
  std::string all;
  for (const auto& e : trace.eventsOf("console")) all += e["line"].get<std::string>() + "\n";
  EXPECT_EQ(all.find("s3cret"), std::string::npos);
  EXPECT_EQ(all.find("tok123"), std::string::npos);
  EXPECT_NE(all.find("[ --------------- login ----------------- ]"), std::string::npos);
  EXPECT_NE(all.find("[login] => \"anna\""), std::string::npos);
  EXPECT_NE(all.find("[n] = 1"), std::string::npos);
}

}  // namespace app
