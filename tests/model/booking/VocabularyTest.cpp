// The fixed booking tables, where a stored mail or file relies on their bytes.
#include <gtest/gtest.h>

#include "main/Dates.h"
#include "model/booking/Vocabulary.h"

namespace app::booking {
namespace {

// The lookups count from one, so eventAt(8) is the last of eight events and eventAt(0) is null.
// ROOMS() and rooms() are two different tables: five rooms with their places, and a flat list of
// nine.
TEST(Vocabulary, TablesHaveTheirSizesAndBytes) {
  EXPECT_EQ(events().size(), 8u);
  EXPECT_EQ(eventAt(8)->shortName, "ВД");
  EXPECT_EQ(eventAt(1)->colorId, "roomsHeaderBg");
  ASSERT_EQ(ROOMS().size(), 5u);
  // The Latin "C" of the stored name; the flat list has the Cyrillic one.
  EXPECT_EQ(ROOMS()[2].name,
            "C\xd1\x80\xd0\xb5\xd0\xb4\xd0\xbd\xd0\xb8\xd0\xb9 \xd0\xbf\xd0\xb8\xd1\x80\xd1\x81");
  EXPECT_EQ(rooms()[2].name, "Средний пирс");
  EXPECT_EQ(ROOMS()[0].places.size(), 10u);
  // A place name is not its index: the places of this room start at 6 and end at 16.
  EXPECT_EQ(ROOMS()[3].places.front().name, "6");
  EXPECT_EQ(ROOMS()[3].places.back().name, "16");
  EXPECT_EQ(placeAt(5, 5)->shortName, "ПдЦ");
  EXPECT_EQ(rooms().size(), 9u);
  EXPECT_EQ(std::string(monthName(6)), "Июня");
  EXPECT_EQ(unitName(2), "гр");
  EXPECT_EQ(unitName(9), "");
  // The seat room has no row in the flat table, so a caller must check for null before using the
  // result.
  EXPECT_EQ(roomAt(kSeatRoom), nullptr);
  EXPECT_EQ(eventAt(0), nullptr);
}

struct TimeCase {
  int index;
  const char* text;
  int hour, minute;
};
class TimeRows : public ::testing::TestWithParam<TimeCase> {};
// Row 1 is 9:00 and each row adds half an hour. Row 20 is thus 19 * 30 = 570 minutes later, at
// 18:30, and row 30 is 870 minutes later, at 23:30.
TEST_P(TimeRows, RunFromNineToHalfPastEleven) {
  const TimeRow* r = timeAt(GetParam().index);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->text, GetParam().text);
  EXPECT_EQ(r->hour, GetParam().hour);
  EXPECT_EQ(r->minute, GetParam().minute);
}
INSTANTIATE_TEST_SUITE_P(Vocabulary, TimeRows,
                         ::testing::Values(TimeCase{1, "9:00", 9, 0}, TimeCase{2, "9:30", 9, 30},
                                           TimeCase{3, "10:00", 10, 0}, TimeCase{4, "10:30", 10, 30},
                                           TimeCase{20, "18:30", 18, 30}, TimeCase{30, "23:30", 23, 30}));

// Seats are numbered from one through all zones, but labels are not: seat 14 has label 1 and seat
// 48 has label 19. Past the last seat the lookup gives null.
TEST(Vocabulary, SeatsHaveTheirZonesLabelsAndPositions) {
  ASSERT_EQ(POSUNA_places().size(), 49u);
  EXPECT_EQ(seatAt(5)->zone, "A");
  EXPECT_EQ(seatAt(5)->x, 1160);
  EXPECT_EQ(seatAt(14)->label, "1");
  EXPECT_EQ(seatAt(14)->colorId, "zoneBColor");
  EXPECT_EQ(seatAt(29)->zone, "C");
  EXPECT_EQ(seatAt(48)->label, "19");
  EXPECT_EQ(seatAt(49)->label, "VIP");
  EXPECT_EQ(seatAt(49)->colorId, "zoneEColor");
  EXPECT_EQ(seatAt(50), nullptr);
}

}  // namespace
}  // namespace app::booking
