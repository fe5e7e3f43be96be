/*
 * Checks how JSON text is decoded and encoded. Text that cannot be decoded gives an empty result
 * instead of an exception, and most bad input goes through both the plain and the ordered decoder.
 * Encoded values are decoded again to show that nothing is lost on the way. The last group covers
 * the limit on nesting, which counts brackets outside strings.
 */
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
  // The literal is split in two because b is a hex digit: written together, the compiler would
  // read it as part of the \xff escape.
  Json j = std::string("a\xff" "b");
  std::string out;
  EXPECT_NO_THROW(out = jsonEncode(j));
  EXPECT_TRUE(jsonDecode(out));
}

}  // namespace

namespace {

std::string nested(int depth, const std::string& open = "[", const std::string& close = "]") {
  std::string s;
  for (int i = 0; i < depth; ++i) s += open;
  for (int i = 0; i < depth; ++i) s += close;
  return s;
}

TEST(JsonDepthTest, TextsDeeperThanTheBoundAreRefusedBeforeDecoding) {
  EXPECT_TRUE(eng::jsonDecode(nested(eng::kJsonMaxDepth)));
  EXPECT_FALSE(eng::jsonDecode(nested(eng::kJsonMaxDepth + 1)));
  // The hostile reply: a refusal whose message nests 100 000 lists.
  const std::string deep = R"({"success":false,"message":)" + nested(100000) + R"(,"code":1})";
  EXPECT_FALSE(eng::jsonDecodeOrdered(deep));
  EXPECT_FALSE(eng::jsonDecode(deep));
  EXPECT_FALSE(eng::jsonDecode(nested(100000, "{\"a\":", "}")));
}

TEST(JsonDepthTest, BracketsInsideStringsDoNotCount) {
  // The string holds 1000 bracket pairs, an escaped quote and three more openers. Only the outer
  // object and the list under u are real nesting.
  const std::string text = R"({"t":")" + nested(1000) + R"(\"[[[","u":[1]})";
  auto v = eng::jsonDecode(text);
  ASSERT_TRUE(v);
  EXPECT_EQ((*v)["u"][0], 1);
  // The two backslashes are one escaped backslash, so the next quote ends the string. The lists
  // after it count: 1 + 2 = 3 here, 4 below.
  EXPECT_TRUE(eng::jsonDepthWithin(R"(["\\",[[]]])", 3));
  EXPECT_FALSE(eng::jsonDepthWithin(R"(["\\",[[[]]]])", 3));
}

}  // namespace
