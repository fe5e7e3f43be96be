#include "engine/data/Json.h"

#include <gtest/gtest.h>

namespace {

using namespace eng;

TEST(JsonTest, BadTextDecodesToNothingWithoutThrowing) {
  for (std::string bad : {"", "{", "{\"a\":}", "[1,2", "nul", "{'a':1}", "\xff\xfe", "1 2"})
    EXPECT_NO_THROW({
      EXPECT_FALSE(jsonDecode(bad)) << bad;
      EXPECT_FALSE(jsonDecodeOrdered(bad)) << bad;
    });
  EXPECT_EQ(jsonDecode("null"), Json(nullptr)) << "null is a value, not a failure";
  EXPECT_EQ((*jsonDecode(R"({"a":[1,"б"]})"))["a"][1], "б");
}

TEST(JsonTest, OrderedJsonKeepsMemberOrder) {
  auto j = jsonDecodeOrdered(R"({"par":{"action":"userList","token":"t"},"a":1})");
  ASSERT_TRUE(j);
  EXPECT_EQ(jsonEncode(*j), R"({"par":{"action":"userList","token":"t"},"a":1})");
  OrderedJson o;
  o["z"] = 1;
  o["a"] = 2;
  EXPECT_EQ(jsonEncode(o), R"({"z":1,"a":2})");
}

TEST(JsonTest, CompactAndIndentedForms) {
  Json list = Json::array({"a@b.ru", "", "tok"});
  EXPECT_EQ(jsonEncode(list), R"(["a@b.ru","","tok"])");
  EXPECT_EQ(jsonEncode(list, 2), "[\n  \"a@b.ru\",\n  \"\",\n  \"tok\"\n]");
  EXPECT_EQ(jsonDecode(jsonEncode(list, 2)), list);
}

TEST(JsonTest, QuotesLineBreaksAndCyrillicSurviveARoundTrip) {
  Json m = {{"messageHeader", "Заказ \"№1\"\nстрока"}, {"messageBody", "<b>500 ₽</b>\t\\"}};
  EXPECT_EQ(jsonDecode(jsonEncode(m)), m);
}

TEST(JsonTest, InvalidUtf8IsReplacedNotThrown) {
  Json j = std::string("a\xff" "b");
  std::string out;
  EXPECT_NO_THROW(out = jsonEncode(j));
  EXPECT_TRUE(jsonDecode(out));
}

}  // namespace
