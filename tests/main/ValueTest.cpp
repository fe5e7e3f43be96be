/*
 * Converts loosely typed values to text and to numbers, so that 250 and " 12.5 " can both serve as
 * numbers. The tables fix the forms at the edges.
 */
#include "main/Value.h"

#include <gtest/gtest.h>

namespace app {

// Fourteen significant digits hide binary rounding, so 0.1 + 0.2 prints as 0.3. Negative zero
// loses its sign.
TEST(NumberText, ShortestFormUpTo14Digits) {
  struct Case {
    double x;
    const char* text;
  } cases[] = {{500.0, "500"}, {2 * 250.0, "500"}, {0.1, "0.1"}, {3.35, "3.35"}, {-3.75, "-3.75"},
               {1234567.891, "1234567.891"}, {0.1 + 0.2, "0.3"}, {1.0 / 3, "0.33333333333333"},
               {-0.0, "0"}, {1e20, "1e+20"}};
  for (const auto& c : cases) EXPECT_EQ(numberText(c.x), c.text) << c.x;
}

TEST(ToText, EachKindOfValue) {
  EXPECT_EQ(toText(Value(12)), "12");
  EXPECT_EQ(toText(Value(12.0)), "12");
  EXPECT_EQ(toText(Value("abc")), "abc");
  EXPECT_EQ(toText(Value(true)), "true");
  EXPECT_EQ(toText(Value()), "");
  EXPECT_EQ(toText(Value::parse(R"({"a":[1,2.5]})")), R"({"a":[1,2.5]})");
}

// Blanks around a number are accepted, a decimal comma is not. "inf" is refused although strtod
// would read it.
TEST(ToNumber, NumbersAndNumericTextsAlike) {
  EXPECT_EQ(toNumber(Value(250)), 250);
  EXPECT_EQ(toNumber(Value(" 12.5 ")), 12.5);
  EXPECT_EQ(toNumber(Value("-3")), -3);
  EXPECT_FALSE(toNumber(Value("12,5")));
  EXPECT_FALSE(toNumber(Value("")));
  EXPECT_FALSE(toNumber(Value("inf")));
  EXPECT_FALSE(toNumber(Value::array()));
}

}  // namespace app
