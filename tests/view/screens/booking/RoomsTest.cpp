// The booking entry screen: the month calendar marked with the booked days,
// month steps, choosing a day, the way back and to the goods list.
#include <gtest/gtest.h>

#include "main/Dates.h"
#include "tests/view/screens/booking/BookingRun.h"
#include "view/screens/booking/GoodsList.h"
#include "view/screens/booking/Place.h"
#include "view/screens/booking/Rooms.h"
#include "view/ui/button/Button.h"
#include "view/ui/cont/Calendar.h"
#include "view/ui/panel/TextBar.h"

namespace app::booking {
namespace {

using bookingtest::BookingRun;

// One stored booking as JSON; just the id and date vary, so a difference in the marks comes from
// the date. booking(1, 3, 6, 2024) gives "date":[3,6,2024]. The caller has to file it under the
// matching day key, here "3_6_2024".
std::string booking(int id, int d, int m, int y) {
  return R"({"ver":2,"id":)" + std::to_string(id) + R"(,"date":[)" + std::to_string(d) + "," +
         std::to_string(m) + "," + std::to_string(y) + R"(],"pos":[3,1],"time":[10,0],"time2":[11,30],)" +
         R"("event":1,"place":[1,1],"count":0,"hours":4,"menu":[],"charge":0,"discount":0,"name":"","phone":"","comm":""})";
}

// June 2024: bookings on the 3rd and the 17th; the 8th lost its only one; one in July.
const std::string kOrders = "{\"3_6_2024\":[" + booking(1, 3, 6, 2024) + "],\"17_6_2024\":[" +
                            booking(2, 17, 6, 2024) + "," + booking(3, 17, 6, 2024) + "],\"8_6_2024\":[]," +
                            "\"1_7_2024\":[" + booking(4, 1, 7, 2024) + "]}";

struct RoomsFixture {
  explicit RoomsFixture(const std::string& open = "open rooms {\"date\":[7,6,2024]}")
      : run({.orders = kOrders}) {
    EXPECT_TRUE(run.line(open));
    run.run(600);
  }
  // Asked anew at each call, as the current scene can change during a test; null when it is not
  // Rooms.
  Rooms* rooms() { return dynamic_cast<Rooms*>(run.rt->scenes.current()); }
  Calendar& cal() { return *rooms()->calendar(); }
  std::vector<int> marked() {
    std::vector<int> out;
    // Cells are numbered by day from 1. A booked day is known by the alpha of its box, while the
    // chosen day is told by look(), so one cell can have both.
    for (int d = 1; d <= cal().getCount(); ++d)
      if (cal().cell(d)->boxSelected().alpha > 0) out.push_back(d);
    return out;
  }
  BookingRun run;
};

TEST(Rooms, TheCalendarMarksExactlyTheBookedDaysOfTheChosenMonth) {
  RoomsFixture f;
  ASSERT_TRUE(f.rooms());
  EXPECT_EQ(f.cal().month, 6);
  EXPECT_EQ(f.cal().year, 2024);
  // The 17th has two bookings and one mark, the 8th has an empty list and none, and the 1st
  // belongs to July.
  EXPECT_EQ(f.marked(), (std::vector<int>{3, 17}));
  EXPECT_EQ(f.cal().cell(7)->look(), "active");
  EXPECT_TRUE(f.run.shows("7 Июня 2024"));
  ASSERT_TRUE(f.run.shot("rooms"));
}

TEST(Rooms, MonthStepsShowTheirOwnMarksAndCrossTheYear) {
  RoomsFixture f;
  ASSERT_TRUE(f.run.line("tap \"▶\""));
  EXPECT_EQ(f.cal().month, 7);
  EXPECT_EQ(f.marked(), (std::vector<int>{1}));
  // The chosen day stays the 7th of June.
  EXPECT_NE(f.cal().cell(7)->look(), "active");
  // Seven steps back from July: June is the first, January the sixth and December 2023 the
  // seventh.
  for (int i = 0; i < 7; ++i) ASSERT_TRUE(f.run.line("tap \"◀\""));
  EXPECT_EQ(f.cal().month, 12);
  EXPECT_EQ(f.cal().year, 2023);
  EXPECT_TRUE(f.marked().empty());
  ASSERT_TRUE(f.run.line("tap \"▶\""));
  EXPECT_EQ(f.cal().month, 1);
  EXPECT_EQ(f.cal().year, 2024);
}

TEST(Rooms, ATapOnADayChoosesIt) {
  RoomsFixture f;
  ASSERT_TRUE(f.run.tapOn(f.cal().cell(12)));
  EXPECT_EQ(f.rooms()->chosen(), (DateTriple{12, 6, 2024}));
  EXPECT_EQ(f.cal().cell(12)->look(), "active");
  EXPECT_NE(f.cal().cell(7)->look(), "active");
  EXPECT_TRUE(f.run.shows("12 Июня 2024"));
  // A day chosen in another month.
  ASSERT_TRUE(f.run.line("tap \"▶\""));
  ASSERT_TRUE(f.run.tapOn(f.cal().cell(2)));
  // The month comes from the calendar as shown, not from the day chosen before.
  EXPECT_EQ(f.rooms()->chosen(), (DateTriple{2, 7, 2024}));
}

TEST(Rooms, WithoutADateItOpensOnTodayAndBadDatesMeanToday) {
  // No date, a day the month lacks, text in place of a list, and a month past 12.
  for (const char* params :
       {"", " {\"date\":[31,2,2024]}", " {\"date\":\"7.6.2024\"}", " {\"date\":[7,13,2024]}"}) {
    BookingRun run({.orders = kOrders});
    // The clock is set before the screen opens, since today is taken from it then. The fixture
    // would not do here: its constructor opens the screen at once.
    setLocalNow(*run.rt, LocalTime{2024, 6, 20, 12, 0, 0});
    ASSERT_TRUE(run.line(std::string("open rooms") + params)) << params;
    run.run(600);
    auto* r = dynamic_cast<Rooms*>(run.rt->scenes.current());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->chosen(), (DateTriple{20, 6, 2024})) << params;
  }
}

// The windows lie over the screen, which does not show again when they
// close: the day view and the seat map mark the calendar themselves.
TEST(Rooms, ABookingMadeInTheDayViewOrOnTheSeatMapMarksItsDayOnceClosed) {
  // A way to make one booking and leave the form. book returns its first failing step, so the loop
  // can report it with the case's name.
  struct Case {
    const char* name;
    const char* open;
    std::function<::testing::AssertionResult(BookingRun&)> book;
    const char* close;
  };
  const Case cases[] = {
      {"grid", "Бронь по залам",
       [](BookingRun& run) {
         if (auto r = run.script({"tap @Day.room1", "wait 50"}); !r) return r;
         auto* place = dynamic_cast<Place*>(run.host().find("Place"));
         if (!place) return ::testing::AssertionFailure() << "no grid";
         // The grid takes two taps to open the form, here on one cell.
         for (int i = 0; i < 2; ++i) {
           if (auto r = run.tapOn(place->cellAt(1, 1)); !r) return r;
           run.run(50);
         }
         // Closes the form and the grid but leaves the day view open; the close step shuts it
         // after the store has been checked.
         return run.script({"tap @CalOrder.bBack", "wait 400", "tap @Place.bBack", "wait 50"});
       },
       "tap @Day.bBack"},
      {"seat map", "Схема зала",
       [](BookingRun& run) {
         return run.script({"tap @PlacePic.plan.seat5", "wait 100", "tap @PosunaOrder.bBack", "wait 400"});
       },
       "tap @PlacePic.bBack"},
  };
  for (const auto& c : cases) {
    RoomsFixture f;
    ASSERT_TRUE(f.run.script({std::string("tap \"") + c.open + "\"", "wait 50"})) << c.name;
    ASSERT_TRUE(c.book(f.run)) << c.name;
    EXPECT_EQ(f.run.app->booking->ORDERS->getDayOrders({7, 6, 2024}).size(), 1u) << c.name;
    ASSERT_TRUE(f.run.script({c.close, "wait 50"})) << c.name;
    // The fixture has no booking on the 7th, so that mark must be new.
    EXPECT_EQ(f.marked(), (std::vector<int>{3, 7, 17})) << c.name;
  }
}

TEST(Rooms, TheGoodsButtonOpensTheEditorAndBackGoesToTheLobby) {
  RoomsFixture f;
  ASSERT_TRUE(f.run.line("tap \"Список товаров\""));
  EXPECT_TRUE(f.run.line("expect text \"Меню\""));
  ASSERT_TRUE(f.run.line("tap \"<\""));  // the editor's
  EXPECT_TRUE(f.run.line("expect screen rooms"));
  // The editor is closed, so this press reaches the screen's own button.
  ASSERT_TRUE(f.run.line("tap \"<\""));
  f.run.run(1000);
  EXPECT_TRUE(f.run.line("expect screen lobby"));
}

}  // namespace
}  // namespace app::booking
