// The goods list records: their stored shape, new records, sections and the
// texts of the menu rows.
#include <gtest/gtest.h>

#include "controller/file/File.h"
#include "model/booking/BookingOrder.h"
#include "model/booking/Goods.h"
#include "tests/main/HelperSandbox.h"

namespace app::booking {
namespace {

// Builds a record that already has the readers' own shape, so a list made of these passes through
// goodsFromValue unchanged. Options go in exactly as given, even when there are none or only one.
Value entry(long long id, const char* name, Value options, int active = 1) {
  return Value{{"id", id},         {"name", name}, {"typo", "rec"},
               {"active", active}, {"used", 0},    {"options", options}};
}
Value header(long long id, const char* name) {
  return Value{{"id", id},    {"name", name}, {"typo", "header"},
               {"active", 1}, {"used", 0},    {"options", Value::array()}};
}
Value opt(bool on, int unit, double val, double price) {
  return Value{{"status", on}, {"unit", unit}, {"val", val}, {"price", price}};
}

TEST(Goods, TheListRoundTripsThroughItemsJson) {
  test::HelperSandbox box;
  // The nested options matter here: both the File loader and parseGoodsList must give back an
  // equal value, down to the option that is off.
  Value list = Value::array(
      {header(1, "Салаты"), entry(2, "Оливье", Value::array({opt(true, 2, 200, 290), opt(false, 1, 0, 0)}))});
  File items(box.env(), "items.json");
  ASSERT_TRUE(items.save(list));
  EXPECT_EQ(items.load(), list);
  EXPECT_EQ(parseGoodsList(*box.document("items.json")), list);
}

TEST(Goods, EveryRecordIsKeptAndADecimalCommaIsAPoint) {
  // The 1 and the "x" are not objects and drop out, which leaves four records. Three of those have
  // no usable id: one has none, 1e300 fits no integer and 2.5 is a fraction.
  const char* text = R"([1, "x", {"name":"no id"}, {"id":1e300}, {"id":2.5},
      {"id":5,"name":"Чай","options":[{"status":true,"unit":"2","val":"0,3","price":"150"},{},{"status":true}]}])";
  bool changed = false;
  auto v = goodsFromValue(*parseJson(text), &changed);
  ASSERT_TRUE(v);
  EXPECT_TRUE(changed);
  ASSERT_EQ(v->size(), 4u);  // only what is no record at all stays out
  EXPECT_EQ((*v)[0]["name"], "no id");
  std::set<long long> ids;
  for (const auto& r : *v) {
    ASSERT_TRUE(r["id"].is_number_integer()) << r.dump();
    ids.insert(r["id"].get<long long>());
  }
  // Four different ids show that the three new ones clash neither with each other nor with the 5
  // that was kept.
  EXPECT_EQ(ids.size(), 4u);
  EXPECT_TRUE(ids.count(5));
  for (int i = 0; i < 3; ++i) {
    EXPECT_GE((*v)[i]["id"].get<long long>(), 1);
    EXPECT_LE((*v)[i]["id"].get<long long>(), kMaxMenuId);
  }
  const Value& r = (*v)[3];
  EXPECT_EQ(r["typo"], "rec");
  // Of the three options given, the first two positions remain. The empty second one becomes
  // offOption() and the third is cut, although its status is on.
  ASSERT_EQ(r["options"].size(), 2u);
  EXPECT_EQ(r["options"][0]["unit"], 2.0);
  EXPECT_EQ(r["options"][0]["val"], 0.3);
  EXPECT_EQ(r["options"][0]["price"], 150.0);
  EXPECT_EQ(r["options"][1], offOption());
  // A list in the readers' own shape comes back as it was, unchanged.
  Value clean =
      Value::array({header(1, "Салаты"), entry(2, "Оливье", Value::array({opt(true, 2, 0.3, 290)}))});
  // The flag is still true from the call above, so the false below shows that goodsFromValue
  // clears it itself.
  EXPECT_EQ(goodsFromValue(clean, &changed), clean);
  EXPECT_FALSE(changed);
  EXPECT_FALSE(parseGoodsList("{}"));
  EXPECT_FALSE(parseGoodsList(std::string(100, '[') + std::string(100, ']')));
}

TEST(Goods, AnOptionsUnitBeyondAnyIntegerNamesNoUnit) {
  Value rec = entry(1, "x", Value::array({opt(true, 1, 2, 100)}));
  // The unit is a valid number but too large for a 32-bit int. The texts must then show the amount
  // with an empty unit name instead of converting it.
  rec["options"][0]["unit"] = 6.7e11;
  EXPECT_EQ(browseOptionsText(rec), "2 100 ₽");
  Value line = rec;
  // An option number is a 1-based position. 1e300 matches no option, so only the separating space
  // is left, while 1 finds the amount 2 and adds an empty unit.
  line["option"] = 1e300;
  EXPECT_EQ(lineAmount(line), " ");
  line["option"] = 1;
  EXPECT_EQ(lineAmount(line), "2 ");
}

TEST(Goods, NewRecordsTakeAnIdTheListDoesNotHold) {
  Value list = Value::array();
  // Each new record joins the list before the next is requested, so newEntry has to avoid a
  // growing set of taken ids.
  for (int i = 0; i < 200; ++i) list.push_back(newEntry(list));
  std::set<long long> ids;
  for (const auto& r : list) ids.insert(r["id"].get<long long>());
  EXPECT_EQ(ids.size(), 200u);
  Value h = newHeader(list);
  EXPECT_EQ(h["name"], "Раздел");
  EXPECT_EQ(h["typo"], "header");
  EXPECT_EQ(h["active"], 1);
  EXPECT_EQ(h["used"], 0);
  EXPECT_GE(h["id"].get<int>(), 1);
  EXPECT_LE(h["id"].get<int>(), kMaxMenuId);
  EXPECT_EQ(newEntry(list)["name"], "Товар");
}

TEST(Goods, SectionsGroupEntriesUnderTheirHeader) {
  Value list =
      Value::array({entry(9, "без раздела", Value::array()), header(1, "А"), entry(2, "а1", Value::array()),
                    entry(3, "а2", Value::array()), header(4, "Б"), header(5, "В")});
  // Three headers give three sections. Entry 9 stands before the first header and lands in none of
  // them, so the sections hold two of the three entries.
  auto s = sections(list);
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(s[0].entries.size(), 2u);
  EXPECT_TRUE(s[1].entries.empty());
  EXPECT_TRUE(s[2].entries.empty());
}

TEST(Goods, OnOptionsAndTheFlagsTheViewsRead) {
  Value both = entry(1, "x", Value::array({opt(true, 1, 1, 1), opt(true, 1, 1, 1)}));
  Value second = entry(1, "x", Value::array({opt(false, 1, 1, 1), opt(true, 1, 1, 1)}), 0);
  Value none = entry(1, "x", Value::array({opt(false, 1, 1, 1), opt(false, 1, 1, 1)}));
  // The results are 1-based positions, the same numbering a menu line keeps in "option".
  EXPECT_EQ(onOptions(both), (std::vector<int>{1, 2}));
  EXPECT_EQ(onOptions(second), (std::vector<int>{2}));
  EXPECT_FALSE(hasOnOption(none));
  EXPECT_FALSE(hasOnOption(entry(1, "x", Value::array())));
  EXPECT_FALSE(isActive(second));
  EXPECT_TRUE(isHeader(header(1, "h")));
}

struct RowCase {
  double count;
  const char* comm;
  bool justAdded;
  const char* left;
  const char* right;
};
class MenuRows : public ::testing::TestWithParam<RowCase> {};
TEST_P(MenuRows, ShowNameAmountPriceCommentAndCount) {
  const auto& c = GetParam();
  // The first option is off and the line selects number 2, so the expected 200 гр and 350 ₽ can
  // only come from the second.
  Value line = entry(7, "Плов", Value::array({opt(false, 1, 0, 0), opt(true, 2, 200, 350)}));
  line["option"] = 2;
  line["count"] = c.count;
  line["comm"] = c.comm;
  EXPECT_EQ(menuRowText(line, c.justAdded), c.left);
  EXPECT_EQ(menuCountText(line, c.justAdded), c.right);
  // tableRowText takes no justAdded flag: the amount goes on its own line and a comment is put in
  // brackets in both modes. An empty comment adds no line at all.
  std::string table =
      std::string("Плов\n200 гр, 350 ₽") + (*c.comm ? std::string("\n( ") + c.comm + ")" : "");
  EXPECT_EQ(tableRowText(line), table);
}
// justAdded switches the comment from brackets to a leading star and the count from "шт." to "шт".
// The count 2.5 keeps its fraction and 1500 gets no thousands separator.
INSTANTIATE_TEST_SUITE_P(
    Goods, MenuRows,
    ::testing::Values(RowCase{3, "без лука", true, "Плов, 200 гр, 350 ₽\n* без лука", "3 шт"},
                      RowCase{3, "", true, "Плов, 200 гр, 350 ₽", "3 шт"},
                      RowCase{2.5, "без лука", false, "Плов, 200 гр, 350 ₽\n( без лука)",
                              "2.5 шт."},
                      RowCase{1500, "", false, "Плов, 200 гр, 350 ₽", "1500 шт."}));

TEST(Goods, TheMenuSumIsPriceTimesCount) {
  Value a = entry(1, "a", Value::array({opt(true, 1, 1, 1500)}));
  a["option"] = 1;
  a["count"] = 2;
  Value b = entry(2, "b", Value::array({opt(true, 1, 1, 300)}));
  b["option"] = 1;
  // A count stored as text still counts as a number: 1500 * 2 + 300 * 10 = 6000. Elements that are
  // not records, and records without fields, add 0.
  b["count"] = "10";
  EXPECT_EQ(menuSum(Value::array({a, b})), 6000);
  EXPECT_EQ(menuSum(Value::array({1, "x", Value::object()})), 0);
}

TEST(Goods, TheOneListChooserShowsBothOptions) {
  Value r = entry(1, "Морс", Value::array({opt(true, 3, 0.3, 150), opt(true, 3, 1, 420)}));
  // Each option that is on gets its own line, with amount and unit joined without the space that
  // the menu rows put between them.
  EXPECT_EQ(browseOptionsText(r), "0.3л 150 ₽\n1л 420 ₽");
}

}  // namespace
}  // namespace app::booking
