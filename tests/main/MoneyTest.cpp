/*
 * Pins how amounts turn into text and typed text into amounts. moneyString shows whole roubles in
 * groups of three, formatMoney shows two decimals after a comma, and onlyNumbers reads typed text
 * back. The smaller helpers cut, round up, split and classify numbers.
 */
#include "main/Money.h"

#include <gtest/gtest.h>

namespace app {

TEST(MoneyString, GroupsWholeRoublesByThree) {
  // Kopecks are cut, not rounded: 1234.99 shows 1 234. The minus takes a place in the grouping, so
  // -123 gets a space after the sign and -1234 does not.
  struct Case {
    double amount;
    const char* text;
  } cases[] = {{1234567, "1 234 567 ₽"}, {999, "999 ₽"},   {1000, "1 000 ₽"}, {0, "0 ₽"},
               {1234.99, "1 234 ₽"},    {-123, "- 123 ₽"}, {-1234, "-1 234 ₽"}, {100000, "100 000 ₽"}};
  for (const auto& c : cases) EXPECT_EQ(moneyString(c.amount), c.text) << c.amount;
}

TEST(MoneyString, HtmlFormAndTextAmounts) {
  EXPECT_EQ(moneyString(1234567, ' ', true), "1&nbsp;234&nbsp;567&nbsp;₽");
  EXPECT_EQ(moneyString(Value("2500.5")), "2 500 ₽");
  EXPECT_EQ(moneyString(Value(2500)), "2 500 ₽");
}

TEST(FormatMoney, CutsTheDecimalTextAndNeverRounds) {
  struct Case {
    Value amount;
    const char* text;
  } cases[] = {{12, "12,00"},        {12.5, "12,50"},   {12.345, "12,34"}, {0.1, "0,10"},
               {-3.75, "-3,75"},     {1234567.891, "1234567,89"}, {"12.5", "12,50"},
               // A cut by multiplying and flooring in binary gives 849,14 / 3,34 / 2,54.
               {849.15, "849,15"},  {3.35, "3,35"},   {2.55, "2,55"},    {3.50, "3,50"},
               {0.29, "0,29"},      {1.005, "1,00"},  {0.00001, "0,00"}, {"abc", "0,00"}};
  for (const auto& c : cases) EXPECT_EQ(formatMoney(c.amount), c.text) << c.amount.dump();
}

TEST(OnlyNumbers, ReadsTypedAmounts) {
  // A comma counts as the decimal point, while spaces, signs and letters are dropped, so "-5"
  // reads as 5. Text with two points, or with no digits, gives 0.
  struct Case {
    const char* text;
    double value;
  } cases[] = {{"12,50", 12.5}, {"1 234,5 ₽", 1234.5}, {"", 0}, {"abc", 0}, {"1.2.3", 0},
               {"-5", 5},       {"0,5", 0.5},         {".", 0}, {"5.", 5}};
  for (const auto& c : cases) EXPECT_EQ(onlyNumbers(Value(c.text)), c.value) << c.text;
  EXPECT_EQ(onlyNumbers(Value(7.25)), 7.25);
}

TEST(Numbers, DigitsKopecksAndCuts) {
  // Only digits are kept, so the point vanishes and 12.5 becomes 125.
  EXPECT_EQ(clearNumber(Value("12.5 руб.")), 125);
  EXPECT_FALSE(clearNumber(Value("руб.")));
  // The number 5 is taken as the tail of .5 and gives 50, while the text "05" keeps its zero and
  // gives 5.
  EXPECT_EQ(formatCopecs(Value(5)), 50);
  EXPECT_EQ(formatCopecs(Value("05")), 5);
  EXPECT_EQ(formatCopecs(Value(75)), 75);
  EXPECT_EQ(roundTail(3.359), 3.35);
  EXPECT_EQ(roundTail(2.55), 2.55);
  EXPECT_EQ(roundTail(7), 7);
  EXPECT_EQ(roundUp(1.01), 2);
  EXPECT_EQ(getFraction(-2.5), std::make_pair(-2.0, -0.5));
}

TEST(Numbers, WholeAndEven) {
  // The answer is true for whole numbers, the reverse of what the name suggests.
  EXPECT_TRUE(isFraction(4));
  EXPECT_FALSE(isFraction(2.5));
  EXPECT_FALSE(isFraction(-2.5));
  for (double even : {4.0, 0.0, -4.0}) EXPECT_TRUE(isEven(even)) << even;
  for (double odd : {3.0, -3.0, 2.5}) EXPECT_FALSE(isEven(odd)) << odd;
}

}  // namespace app
