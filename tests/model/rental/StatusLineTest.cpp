/*
 * Checks the line of text shown for an order from its status, its start and end dates and today's
 * date, along with the status and month names. Today is passed in, so the results don't depend on
 * the day of the run.
 */
#include <gtest/gtest.h>

#include "model/rental/StatusLine.h"
#include "model/rental/Vocabulary.h"

namespace app::rental {
namespace {

TEST(StatusLine, EveryStatusAroundToday) {
  // 30 March 2025 is the day after the clocks go forward in much of Europe:
  // the counts are civil days all the same.
  const DateTriple today{30, 3, 2025};
  // A date n days from today, negative for the past: -2 is 28 March and 2 is 1 April.
  auto in = [&](long long n) { return nextDate(today, n); };
  struct Case {
    long long status;
    long long startIn, endIn;
    std::string line;
  } cases[] = {
      {2, 0, 3, "Еще 3 дн. аренды"},           {2, -5, 0, "0 дн. сверх аренды"},
      {2, -5, -2, "2 дн. сверх аренды"},       {3, 0, 5, "Первый день работ"},
      {3, -2, 5, "Задержка на 2 дн."},         {3, 2, 5, "Осталось 2 дн."},
      {4, -5, 0, "30 марта 2025, вовремя"},    {4, -5, -2, "28 марта 2025, 2 дн. сверх"},
      {4, -5, 2, "1 апр. 2025, 2 дн. раньше"}, {5, -5, -2, "Задержка на 2 дн."},
      {5, -5, 2, "На 2 дн. раньше"},           {5, -5, 0, "Последний день"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(statusLine(c.status, in(c.startIn), in(c.endIn), today), c.line) << c.status << " " << c.endIn;
}

// Statuses 0 and 9 read like status 1, and a rental under way with no end date gives an empty
// line.
TEST(StatusLine, CreatedAndOutOfRangeStatuses) {
  const DateTriple start{5, 3, 2025};
  EXPECT_EQ(statusLine(1, start, start, {1, 1, 2026}), "Создан 5 марта 2025");
  EXPECT_EQ(statusLine(9, start, start, {1, 1, 2026}), "Создан 5 марта 2025");
  EXPECT_EQ(statusLine(0, start, start, {1, 1, 2026}), "Создан 5 марта 2025");
  EXPECT_EQ(statusLine(2, start, std::nullopt, {1, 1, 2026}), "");
}

TEST(Vocabulary, StatusesAndMonthNames) {
  EXPECT_STREQ(statusOf(3).colorId, "orderRecBG_3");
  EXPECT_STREQ(statusOf(7).text, "Потенциальный заказ");
  // The short form abbreviates long month names, the long form spells them out with a capital.
  EXPECT_EQ(shortDateText({12, 12, 2025}), "12 дек. 2025");
  EXPECT_EQ(longDateText({28, 2, 2026}), "28 Февраля 2026");
  EXPECT_STREQ(monthName(13), "");
}

}  // namespace
}  // namespace app::rental
