/*
 * Pins the edge results of small text helpers that split, cut, replace and pick the Russian word
 * after a number. The calls share no state and need no order, so inputs and results stand side by
 * side as literals.
 */
#include "main/Texts.h"

#include <gtest/gtest.h>

namespace app {

using Parts = std::vector<std::string>;

// The splitters differ in what they do with empty parts. slash keeps them and turns an empty text
// into one empty part; split keeps inner ones but drops the one after a closing $; splitLines
// drops blank lines. An empty separator gives no result.
TEST(Texts, SlashSplitAndLines) {
  EXPECT_EQ(slash("a,,b", ","), (Parts{"a", "", "b"}));
  EXPECT_EQ(slash("", ","), (Parts{""}));
  EXPECT_EQ(slash("a::b", "::"), (Parts{"a", "b"}));
  EXPECT_FALSE(slash("a,b", ""));
  EXPECT_EQ(split("a$b$"), (Parts{"a", "b"}));
  EXPECT_EQ(split("$a"), (Parts{"", "a"}));
  EXPECT_EQ(split("a$$b"), (Parts{"a", "", "b"}));
  EXPECT_TRUE(split("").empty());
  EXPECT_EQ(splitLines("a\r\n\r\nb\nc"), (Parts{"a", "b", "c"}));
}

TEST(Texts, TrimStringCountsBytes) {
  const std::string s120(120, 'x'), s60(60, 'x'), s49(49, 'x'), s50(50, 'x');
  // The limit decides whether to cut, but not alone how much stays: at 100, a text of 60 bytes is
  // left whole, while one of 120 keeps only 57. With the default limit, 50 bytes keep their full
  // length and still get the dots.
  EXPECT_EQ(trimString(Value(s120), 100), std::string(57, 'x') + "...");
  EXPECT_EQ(trimString(Value(s60), 100), s60);
  EXPECT_EQ(trimString(Value(s49)), s49);
  EXPECT_EQ(trimString(Value(s50)), s50 + "...");
  // 30 Cyrillic letters are 60 bytes; a cut at 7 would split the fourth letter.
  std::string ru;
  for (int i = 0; i < 30; ++i) ru += "ж";
  EXPECT_EQ(trimString(Value(ru), 7), "жжж...");
  EXPECT_EQ(trimString(Value(ru), 8), "жжжж...");
}

TEST(Texts, SmallCuts) {
  EXPECT_EQ(trimExtention("pic.small.png"), "pic");
  EXPECT_EQ(trimExtention("noext"), "noext");
  // Two bytes go from the front and one from the back, so the closing quote stays. A text too
  // short for that becomes empty.
  EXPECT_EQ(strip("[\"abc\"]"), "abc\"");
  EXPECT_EQ(strip("ab"), "");
  EXPECT_EQ(str2Table("ab"), (Parts{"a", "b"}));
  EXPECT_EQ(replace("a_small.png_small", "_small", "_view"), "a_view.png_view");
  EXPECT_EQ(replace("1+2+3", "+", " "), "1 2 3");
  EXPECT_EQ(replaceUTF("мир, мир", "мир", "дом"), "дом, дом");
  EXPECT_EQ(exists("abc", 'c'), 2u);
  EXPECT_FALSE(exists("abc", 'z'));
  EXPECT_FALSE(isStrait(Value("_ansuz")));
  EXPECT_TRUE(isStrait(Value("ansuz")));
}

// The last digit picks the form: 1, then 2 to 4, then the rest. The last two digits come first,
// though, so 21 takes the singular while 111 does not.
TEST(Texts, RussianWordsAfterNumbers) {
  struct Case {
    long long n;
    const char* min;
    const char* hour;
  } cases[] = {{1, "минута", "час"},   {21, "минута", "час"},  {2, "минуты", "часа"}, {4, "минуты", "часа"},
               {22, "минуты", "часа"}, {5, "минут", "часов"},  {10, "минут", "часов"},
               // 11 to 14 take the plural of many.
               {11, "минут", "часов"}, {12, "минут", "часов"}, {14, "минут", "часов"}, {111, "минут", "часов"},
               {0, "минут", "часов"}};
  for (const auto& c : cases) {
    EXPECT_EQ(formatSpeechMin(c.n), c.min) << c.n;
    EXPECT_EQ(formatSpeechHour(c.n), c.hour) << c.n;
  }
}

}  // namespace app
