// The day view, the room's grid and the room booking form from the entry
// screen, against the loopback mail relay: rooms, marking ranges, storing,
// moving and deleting, the form's fields, the mail and print.
#include <gtest/gtest.h>

#include "model/booking/Vocabulary.h"
#include "tests/view/screens/booking/BookingRun.h"
#include "view/screens/booking/CalOrder.h"
#include "view/screens/booking/Day.h"
#include "view/screens/booking/Place.h"
#include "view/screens/booking/Rooms.h"
#include "view/ui/button/Button.h"
#include "view/ui/cont/Calendar.h"
#include "view/ui/cont/ScrollBox.h"
#include "view/ui/panel/TextBar.h"

namespace app::booking {
namespace {

using bookingtest::BookingRun;

// Day, month, year. The same date stands in the fixture's opening script and in the key "7_6_2024"
// of "orders.json", so all three have to change together.
const DateTriple kDay{7, 6, 2024};

// One header with two entries under it, each with its first option on. The prices carry the sums
// checked below: 2 × 1500 for "Торт" and 10 × 300 for "Морс" give 6000.
const char* kGoods =
    R"([{"id":10,"name":"Десерты","typo":"header","active":1,"used":0,"options":[]},)"
    R"({"id":11,"name":"Торт","typo":"rec","active":1,"used":0,"options":[{"status":true,"unit":4,"val":1,"price":1500},{"status":false,"unit":1,"val":0,"price":0}]},)"
    R"({"id":12,"name":"Морс","typo":"rec","active":1,"used":0,"options":[{"status":true,"unit":3,"val":1,"price":300},{"status":false,"unit":1,"val":0,"price":0}]}])";

// Brings the app to the day view of kDay and, unless room is 0, on to that room's grid. Room 0
// suits tests that stay on the day view or must change something before a grid exists.
struct GridFixture {
  explicit GridFixture(int room = 1, bookingtest::Setup setup = {.items = kGoods, .relay = true})
      : run(std::move(setup)) {
    // EXPECT rather than ASSERT, since gtest's fatal macros return from the function and cannot be
    // used in a constructor. A failed script therefore goes on, and the tests check the handles
    // they need.
    EXPECT_TRUE(
        run.script({"open rooms {\"date\":[7,6,2024]}", "wait 600", "tap \"Бронь по залам\"", "wait 50"}));
    day = dynamic_cast<Day*>(run.host().find("Day"));
    if (room) openRoom(room);
  }
  void openRoom(int room) {
    // The tap opens the grid by way of the day view, and the short run gives the window time to
    // appear before it is looked up by name.
    EXPECT_TRUE(run.tapOn(day.get()->find("room" + std::to_string(room))));
    run.run(50);
    place = dynamic_cast<Place*>(run.host().find("Place"));
  }
  // Scrolls the grid to the row and taps the cell through the harness.
  ::testing::AssertionResult tapCell(int r, int c) {
    // The handle is weak, so a closed grid gives a failed assertion with a message here, not a
    // crash.
    auto* p = place.get();
    if (!p) return ::testing::AssertionFailure() << "no grid";
    auto* box = dynamic_cast<ScrollBox*>(p->find("scroll"));
    // Rows count from 1 and take 110 units each. Up to row 5 (440) the offset stays 0; row 6 gives
    // 550 - 500, so the box goes to -50, and row 20 goes to -1590. Without this a low row would
    // lie outside the visible area when tapped.
    box->scrollTo(-std::max(0.0, (r - 1) * 110.0 - 500), 0);
    run.run(50);
    // The result is kept while the app runs on, so a window opened by the tap is there when the
    // caller looks, and a tap that missed is still reported.
    auto r2 = run.tapOn(p->cellAt(r, c));
    run.run(50);
    return r2;
  }
  ::testing::AssertionResult range(int r1, int r2, int c) {
    // A first tap that misses ends the attempt, as the second would then begin a range instead of
    // closing it. The rows are passed on unsorted: tests give r2 above r1 on purpose to get a
    // refused range.
    if (auto a = tapCell(r1, c); !a) return a;
    return tapCell(r2, c);
  }
  // Looks the form up anew at each call and gives null when none is open, so the tests also use it
  // to check that the form has closed.
  CalOrder* form() { return dynamic_cast<CalOrder*>(run.host().find("CalOrder")); }
  // What the model holds in memory, while file() reads what reached the disk. The two may differ,
  // as when the file cannot be written.
  std::vector<OrderPtr> stored() { return run.app->booking->ORDERS->getDayOrders(kDay); }
  Value file() { return run.documentJson("orders.json"); }
  // Adds Торт × 2 and Морс × 10 through the menu editor.
  ::testing::AssertionResult twoLines() {
    // Expects the booking form to be open and returns to it through the menu list's back button.
    // With kGoods the two lines come to 2 × 1500 + 10 × 300 = 6000. The amount field is cleared
    // first, so the typed number is not joined to what stood there.
    return run.script({"tap \"Меню\"",
                       "wait 50",
                       "tap \"+\"",
                       "wait 50",
                       "tap \"Десерты\"",
                       "tap \"Торт\"",
                       "clear \"Количество\"",
                       "type \"Количество\" \"2\"",
                       "tap \"OK\"",
                       "wait 600",
                       "tap \"+\"",
                       "wait 50",
                       "tap \"Десерты\"",
                       "tap \"Морс\"",
                       "clear \"Количество\"",
                       "type \"Количество\" \"10\"",
                       "tap \"OK\"",
                       "wait 600",
                       "tap @MenuList.bBack",
                       "wait 50"});
  }
  // Declared before the weak handles: members are destroyed in reverse order, so the handles go
  // while the app they point into still exists.
  BookingRun run;
  eng::Weak<Day> day;
  eng::Weak<Place> place;
};

TEST(DayView, ShowsFiveRoomsWithRoomOneAloneOnTheFirstRow) {
  GridFixture f(0);
  auto* d = f.day.get();
  ASSERT_TRUE(d);
  auto* r1 = d->find("room1");
  auto* r2 = d->find("room2");
  auto* r3 = d->find("room3");
  auto* r4 = d->find("room4");
  auto* r5 = d->find("room5");
  ASSERT_TRUE(r1 && r2 && r3 && r4 && r5);
  // Pins the layout as three rows: room 1, then 2 and 3, then 4 and 5.
  EXPECT_LT(r1->y, r2->y);
  EXPECT_DOUBLE_EQ(r2->y, r3->y);
  EXPECT_DOUBLE_EQ(r4->y, r5->y);
  EXPECT_LT(r3->y, r4->y);
  EXPECT_DOUBLE_EQ(r1->x, r2->x);
  // Two rooms side by side with a gap of 16 are as wide as room 1; half a unit is left for
  // rounding.
  EXPECT_NEAR(r2->width() + 16 + r3->width(), r1->width(), 0.5);
  EXPECT_TRUE(f.run.shows("7 Июня 2024"));
  EXPECT_TRUE(f.run.shows("Cредний пирс"));
  // The fixture starts without orders here, so no room may be lit.
  for (int r = 1; r <= 5; ++r) EXPECT_FALSE(d->litRooms().count(r));
  ASSERT_TRUE(f.run.shot("day"));
}

TEST(Grid, TwoTapsInOnePlaceMakeABookingAndOpenItsForm) {
  GridFixture f;
  ASSERT_TRUE(f.place.get());
  EXPECT_TRUE(f.run.shows("п1"));
  EXPECT_TRUE(f.run.shows("10:00"));
  ASSERT_TRUE(f.run.shot("place"));
  // A place's header names it in full.
  ASSERT_TRUE(f.run.line("tap \"заП\""));
  auto toasts = f.run.rt->trace.eventsOf("toast");
  ASSERT_EQ(toasts.size(), 1u);
  EXPECT_NE(toasts[0].dump().find("За печью"), std::string::npos) << toasts[0].dump();
  // The first tap marks downwards from its row in its own column, to the last row, 30. Rows above
  // it and other columns stay unmarked.
  ASSERT_TRUE(f.tapCell(3, 2));
  EXPECT_TRUE(f.place.get()->marked(6, 2));
  EXPECT_TRUE(f.place.get()->marked(30, 2));
  EXPECT_FALSE(f.place.get()->marked(2, 2));
  EXPECT_FALSE(f.place.get()->marked(6, 1));
  ASSERT_TRUE(f.run.shot("place-marking"));
  // The second tap closes the range at rows 3 to 6, which creates the order and opens its form.
  ASSERT_TRUE(f.tapCell(6, 2));
  ASSERT_TRUE(f.form());
  EXPECT_TRUE(f.run.shows("Не определено"));
  EXPECT_TRUE(f.run.shows("10:00 + 2ч."));
  EXPECT_TRUE(f.run.shows("0 ₽"));
  // With no menu lines the bar is fully opaque; once there are lines it drops to 0.01, as the menu
  // test below checks.
  EXPECT_DOUBLE_EQ(f.form()->find("menuBar")->alpha, 1);
  ASSERT_TRUE(f.run.shot("booking-form-new"));
  const BookingOrder& o = *f.form()->order();
  // The position is row, then column. Rows are half-hours from 9:00, so row 3 starts at 10:00.
  EXPECT_EQ(o.pos, (std::array<int, 2>{3, 2}));
  EXPECT_EQ(o.time, (std::array<int, 2>{10, 0}));
  // The end is the start of the last row, not the moment it runs out: row 6 gives 11:30, although
  // the booking lasts until 12:00.
  EXPECT_EQ(o.time2, (std::array<int, 2>{11, 30}));
  // Counts half-hour rows, not hours: rows 3 to 6 are 4, which the form shows as "2ч.".
  EXPECT_EQ(o.hours, 4);
  EXPECT_EQ(o.ver, 2);
  EXPECT_EQ(o.event, 1);
  // Room, then column: room 1, column 2.
  EXPECT_EQ(o.place, (std::array<int, 2>{1, 2}));
  auto* block = f.place.get()->block(o.id);
  ASSERT_TRUE(block);
  // Four rows of 110 less a gap of 10.
  EXPECT_DOUBLE_EQ(block->find("bg")->height(), 430);
  // Not stored until the form says so.
  EXPECT_TRUE(f.stored().empty());
  // Closing the range must clear the marks over the whole column, or the next first tap would meet
  // old ones.
  for (int r = 1; r <= 30; ++r) EXPECT_FALSE(f.place.get()->marked(r, 2));
}

TEST(Grid, TheSameCellTwiceGivesOneRowAndAStrayTapNone) {
  GridFixture f;
  // The shortest range: one row, so the start and the end time are both 11:00 and the count is 1.
  ASSERT_TRUE(f.range(5, 5, 1));
  ASSERT_TRUE(f.form());
  ASSERT_TRUE(f.run.script({"tap @CalOrder.bBack", "wait 400"}));
  ASSERT_EQ(f.stored().size(), 1u);
  EXPECT_EQ(f.stored()[0]->hours, 1);
  EXPECT_EQ(f.stored()[0]->time2, (std::array<int, 2>{11, 0}));
  EXPECT_EQ(f.stored()[0]->time, (std::array<int, 2>{11, 0}));
  // Above the first cell, then in another column: nothing, and all unmarked.
  ASSERT_TRUE(f.range(12, 9, 3));
  EXPECT_FALSE(f.form());
  // The first tap marks column 3 and the second falls in column 2. It must drop the range without
  // starting one of its own there.
  ASSERT_TRUE(f.tapCell(12, 3));
  ASSERT_TRUE(f.tapCell(14, 2));
  EXPECT_FALSE(f.form());
  for (int r = 1; r <= 30; ++r) EXPECT_FALSE(f.place.get()->marked(r, 3));
  EXPECT_EQ(f.stored().size(), 1u);
}

TEST(Grid, BackStoresOnceAlsoAfterASaveAndХOnANewOneStoresNothing) {
  GridFixture f;
  ASSERT_TRUE(f.range(1, 2, 1));
  ASSERT_TRUE(f.run.script({"tap \"Х\"", "wait 900"}));
  // The file itself must be missing: a new booking that is dropped may not cause a write, not even
  // of an empty list.
  EXPECT_FALSE(std::filesystem::exists(f.run.documents("orders.json")));
  // The same cells can be taken again, so the dropped booking's block no longer covers them.
  ASSERT_TRUE(f.range(1, 2, 1));
  // "@" takes the fields (a "save") before it asks.
  ASSERT_TRUE(f.run.script({"type \"Имя\" \"Анна\"", "tap @overlay.bg_triggerClip", "wait 150",
                            "tap @CalOrder.bSend", "wait 300"}));
  // The send button has already stored the booking at this point, before a way to send is chosen.
  EXPECT_EQ(f.file()["7_6_2024"].size(), 1u);
  ASSERT_TRUE(f.run.script(
      {"tap @overlay.LayerChoose.bottomNavi.backBtn", "wait 600", "tap @CalOrder.bBack", "wait 400"}));
  // Closing with "<" stores the same order a second time. It has to replace the first entry, not
  // add another.
  ASSERT_EQ(f.file()["7_6_2024"].size(), 1u);
  EXPECT_EQ(f.file()["7_6_2024"][0]["name"], "Анна");
  // The prepayment field was never touched and is stored as the number 0.
  EXPECT_EQ(f.file()["7_6_2024"][0]["prepay"], 0);
}

TEST(Grid, AMoveToAnotherColumnKeepsTheBookingInItsPlaceInTheList) {
  GridFixture f;
  // This booking takes index 0, so the one moved below sits at index 1 and a change of order would
  // show.
  ASSERT_TRUE(f.range(1, 1, 1));
  ASSERT_TRUE(f.run.script({"tap @CalOrder.bBack", "wait 400"}));
  ASSERT_TRUE(f.range(3, 4, 1));
  ASSERT_TRUE(f.twoLines());
  ASSERT_TRUE(f.run.script({"type \"Кол-во\" \"12\"", "tap @overlay.bg_triggerClip", "wait 150",
                            "tap @CalOrder.eventStepper.bPlus"}));
  ASSERT_TRUE(f.form());
  ASSERT_TRUE(f.run.script({"tap @CalOrder.bBack", "wait 400"}));
  ASSERT_EQ(f.stored().size(), 2u);
  // A tap on the block opens its form; ">>" moves it.
  ASSERT_TRUE(f.tapCell(4, 1));
  ASSERT_TRUE(f.form());
  ASSERT_TRUE(f.run.script({"tap \">>\"", "wait 800"}));
  // The id is kept as well as the pointer, so the checks after the move can tell that it is still
  // the same booking.
  auto moved = f.stored()[1];
  std::int64_t id = moved->id;
  EXPECT_TRUE(f.place.get()->pendingMove());
  // While the move waits, the block stays known to the grid but is hidden, leaving its old cells
  // free for a new range.
  EXPECT_FALSE(f.place.get()->block(id)->isVisible);
  ASSERT_TRUE(f.run.shot("place-move"));
  // With a move pending, a finished range gives the waiting booking its new place instead of
  // creating another.
  ASSERT_TRUE(f.range(7, 8, 3));
  EXPECT_FALSE(f.place.get()->pendingMove());
  auto list = f.stored();
  ASSERT_EQ(list.size(), 2u);
  // The order keeps its index and its contents; the place, the position and the number of rows
  // come from the new range.
  EXPECT_EQ(list[1]->id, id);
  EXPECT_EQ(list[1]->event, 2);
  EXPECT_EQ(list[1]->count, 12);
  EXPECT_EQ(list[1]->menu.size(), 2u);
  EXPECT_EQ(list[1]->place, (std::array<int, 2>{1, 3}));
  EXPECT_EQ(list[1]->pos, (std::array<int, 2>{7, 3}));
  EXPECT_EQ(list[1]->hours, 2);
  // The file has to agree with memory, in the order of the list as well as in the values.
  auto day = f.file()["7_6_2024"];
  EXPECT_EQ(day[1]["pos"], Value::array({7, 3}));
  EXPECT_EQ(day[1]["id"], id);
  EXPECT_TRUE(f.place.get()->block(id)->isVisible);
}

TEST(Grid, ANewBookingMovedIsStoredWithItsNewRange) {
  GridFixture f;
  ASSERT_TRUE(f.range(1, 2, 1));
  ASSERT_TRUE(f.run.script({"tap \">>\"", "wait 800"}));
  // The booking was never stored before ">>", and starting the move must not store it either.
  EXPECT_TRUE(f.stored().empty());
  // The first tap of the new range hides the bar but keeps the move; an
  // abandoned range keeps it too.
  ASSERT_TRUE(f.tapCell(10, 4));
  // Row 9 lies above the first tap at row 10, so this range is abandoned while the move goes on
  // waiting.
  ASSERT_TRUE(f.tapCell(9, 4));
  EXPECT_TRUE(f.place.get()->pendingMove());
  ASSERT_TRUE(f.range(10, 12, 4));
  // The finished range stores the booking for the first time. Rows 10 to 12 are 3 half-hours, the
  // last starting at 14:30.
  ASSERT_EQ(f.stored().size(), 1u);
  EXPECT_EQ(f.stored()[0]->pos, (std::array<int, 2>{10, 4}));
  EXPECT_EQ(f.stored()[0]->hours, 3);
  EXPECT_EQ(f.stored()[0]->time2, (std::array<int, 2>{14, 30}));
  // A completed move ends on the grid and does not open the form, unlike a fresh range.
  EXPECT_FALSE(f.form());
}

TEST(Grid, ANewBookingMovedAwayAndCancelledStaysUnstored) {
  GridFixture f;
  ASSERT_TRUE(f.range(1, 2, 1));
  ASSERT_TRUE(f.run.script({"tap \">>\"", "wait 800"}));
  // Read before the cancel, since nothing is pending afterwards and the id could no longer be had
  // from there.
  auto id = f.place.get()->pendingMove()->id;
  ASSERT_TRUE(f.run.script({"tap @Place.moveBar.bCancel", "wait 400"}));
  EXPECT_FALSE(f.place.get()->pendingMove());
  EXPECT_TRUE(f.place.get()->block(id)->isVisible);
  EXPECT_DOUBLE_EQ(f.place.get()->block(id)->alpha, 1);
  EXPECT_TRUE(f.stored().empty());
  // "Х" again while the bar slides away does nothing.
  f.place.get()->cancelMove();
  EXPECT_TRUE(f.stored().empty());
}

// "Х" while the block still fades out: it comes back and its form opens again.
TEST(Grid, AMoveCancelledDuringTheFadeLeavesTheBookingTappable) {
  GridFixture f;
  ASSERT_TRUE(f.range(3, 4, 2));
  ASSERT_TRUE(f.run.script({"tap @CalOrder.bBack", "wait 400"}));
  ASSERT_TRUE(f.tapCell(3, 2));
  ASSERT_TRUE(f.form());
  auto id = f.form()->order()->id;
  // 500 ms instead of the 800 used elsewhere, so the cancel falls within the fade. The 1000 ms
  // after it outlast the fade, so an ending that was not called off would hide the block again and
  // fail the checks below.
  ASSERT_TRUE(f.run.script({"tap \">>\"", "wait 500", "tap @Place.moveBar.bCancel", "wait 1000"}));
  EXPECT_FALSE(f.place.get()->pendingMove());
  ASSERT_TRUE(f.place.get()->block(id));
  EXPECT_TRUE(f.place.get()->block(id)->isVisible);
  EXPECT_DOUBLE_EQ(f.place.get()->block(id)->alpha, 1);
  // The block spans rows 3 and 4; a tap on its second row must open it too.
  ASSERT_TRUE(f.tapCell(4, 2));
  ASSERT_TRUE(f.form());
  EXPECT_EQ(f.form()->order()->id, id);
}

// ">>" on a second booking while a new one waits to move: the first comes
// back on the grid, so it can still be opened and stored.
TEST(Grid, ASecondMovePutsTheWaitingBookingBack) {
  GridFixture f;
  ASSERT_TRUE(f.range(8, 8, 3));
  ASSERT_TRUE(f.run.script({"tap @CalOrder.bBack", "wait 400"}));
  // One booking is in storage and the other, made next, is not. Only the second could be lost
  // altogether if its block stayed hidden.
  auto stored = f.stored()[0]->id;
  ASSERT_TRUE(f.range(1, 2, 1));
  auto fresh = f.form()->order()->id;
  ASSERT_TRUE(f.run.script({"tap \">>\"", "wait 800"}));
  // A move is pending, yet a tap on an existing block opens that block's form and does not begin a
  // range.
  ASSERT_TRUE(f.tapCell(8, 3));
  ASSERT_TRUE(f.form());
  ASSERT_TRUE(f.run.script({"tap \">>\"", "wait 800"}));
  ASSERT_TRUE(f.place.get()->pendingMove());
  // One move waits at a time: the second takes the place of the first, whose block has to be fully
  // visible again.
  EXPECT_EQ(f.place.get()->pendingMove()->id, stored);
  ASSERT_TRUE(f.place.get()->block(fresh));
  EXPECT_TRUE(f.place.get()->block(fresh)->isVisible);
  EXPECT_DOUBLE_EQ(f.place.get()->block(fresh)->alpha, 1);
  EXPECT_FALSE(f.place.get()->block(stored)->isVisible);
  // The first one's form opens from its block and "<" stores it.
  ASSERT_TRUE(f.run.script({"tap @Place.moveBar.bCancel", "wait 400"}));
  ASSERT_TRUE(f.tapCell(1, 1));
  ASSERT_TRUE(f.form());
  EXPECT_EQ(f.form()->order()->id, fresh);
  ASSERT_TRUE(f.run.script({"tap @CalOrder.bBack", "wait 400"}));
  // The new booking joins the one stored at the start, which the cancelled move left in storage.
  EXPECT_EQ(f.stored().size(), 2u);
}

// A damaged "orders.json" that cannot be moved aside is never written over:
// the booking stays on the grid and the user is told it was not saved.
TEST(Grid, ABookingTheFileRefusesIsToldAndTheFileStaysAsItWas) {
  // Starts without a grid, because the order store is replaced below before a room is opened.
  GridFixture f(0);
  // Takes the names "orders.json.bad" and "orders.json.bad2" to "orders.json.bad100", so no name
  // is left to move the damaged file to. The first carries no number.
  for (int n = 1; n <= 100; ++n)
    std::ofstream(f.run.documents(std::string("orders.json.bad") + (n == 1 ? "" : std::to_string(n))))
        << "older";
  std::ofstream(f.run.documents("orders.json")) << "damaged";
  // A new store is built because the first one was made before the damaged file was put in place.
  f.run.app->booking->ORDERS = std::make_unique<BookingOrders>(f.run.app->env, *f.run.app->saver);
  f.openRoom(1);
  ASSERT_TRUE(f.range(1, 1, 1));
  ASSERT_TRUE(f.run.script({"tap @CalOrder.bBack", "wait 400"}));
  EXPECT_EQ(testsup::readFile(f.run.documents("orders.json")), "damaged");
  auto notices = f.run.notices();
  // Notices read as kind, a bar and the text, so this checks the critical kind along with the
  // wording.
  EXPECT_NE(std::find(notices.begin(), notices.end(), std::string("critic|") + kBookingNotSaved),
            notices.end());
  // Memory still holds the booking although the disk does not.
  EXPECT_EQ(f.stored().size(), 1u);
}

TEST(Grid, ADeleteLeavesStorageAtOnceAndTheDayLightsOnlyTheRoomBooked) {
  GridFixture f(3);
  ASSERT_TRUE(f.range(1, 1, 1));
  ASSERT_TRUE(f.run.script({"tap @CalOrder.bBack", "wait 400"}));
  ASSERT_TRUE(f.range(5, 5, 2));
  ASSERT_TRUE(f.run.script({"tap @CalOrder.bBack", "wait 400"}));
  auto gone = f.stored()[1];
  ASSERT_TRUE(f.tapCell(5, 2));  // the block lies over the cell: its form opens
  ASSERT_TRUE(f.form());
  // The grid is closed 50 ms after the delete, while the block is still on its way out. The file
  // must already be one booking shorter, so the removal cannot depend on the animation's end.
  ASSERT_TRUE(f.run.script({"tap \"Х\"", "wait 50", "tap @Place.bBack"}));
  EXPECT_FALSE(f.place.get());
  EXPECT_EQ(f.file()["7_6_2024"].size(), 1u);
  f.run.run(1000);
  auto* d = f.day.get();
  // Room 3 keeps its light through the booking that remains. The run before this gives the day
  // view time to settle.
  EXPECT_EQ(d->litRooms(), (std::set<int>{3}));
  for (int r = 1; r <= 5; ++r)
    EXPECT_EQ(d->findPath("room" + std::to_string(r) + ".lit")->isVisible, r == 3) << r;
  ASSERT_TRUE(f.run.shot("day-lit"));
  // The calendar is marked again once the day view closes.
  ASSERT_TRUE(f.run.script({"tap @Day.bBack", "wait 50"}));
  // With the day view closed the rooms screen is current again, and its cell for day 7 shows the
  // mark because a booking is left on that day.
  auto* rooms = dynamic_cast<Rooms*>(f.run.rt->scenes.current());
  EXPECT_GT(rooms->calendar()->cell(7)->boxSelected().alpha, 0);
}

TEST(Grid, ClosedWhileABlockFliesOffNothingRuns) {
  GridFixture f;
  ASSERT_TRUE(f.range(1, 1, 1));
  ASSERT_TRUE(f.run.script({"tap @CalOrder.bBack", "wait 400"}));
  auto o = f.stored()[0];
  // Two results for one booking arrive back to back, and the grid goes before either animation can
  // end.
  f.place.get()->result(o, "delete");
  f.place.get()->result(o, "move");
  f.place.get()->remove();
  // Removal is deferred, so the flush is what really destroys the grid. The long run then gives
  // leftover timers the chance to fire on it.
  eng::flushRemoved();
  f.run.run(2000);
  EXPECT_TRUE(f.stored().empty());
}

TEST(BookingForm, TheEventStepperChangesTheHeaderAtOnce) {
  GridFixture f;
  ASSERT_TRUE(f.range(20, 23, 1));
  ASSERT_TRUE(f.run.line("tap @CalOrder.eventStepper.bPlus"));
  EXPECT_TRUE(f.run.shows("Свадьба"));
  // The order changes with the tap, not when the form closes.
  EXPECT_EQ(f.form()->order()->event, 2);
  ASSERT_TRUE(f.run.script({"tap \"Х\"", "wait 100"}));
}

TEST(BookingForm, TheMenuGivesTheChargeAndThePrepaymentIsReadAsAWholeNumber) {
  GridFixture f;
  ASSERT_TRUE(f.range(20, 23, 1));
  // The thousands space in the input has to be dropped: "5 000" is stored as 5000. It is typed
  // before the menu opens, so the checks below also show that the value survives that visit.
  ASSERT_TRUE(f.run.script({"type \"Аванс\" \"5 000\"", "tap @overlay.bg_triggerClip", "wait 150"}));
  ASSERT_TRUE(f.twoLines());
  EXPECT_TRUE(f.run.shows("6 000 ₽"));
  // Nearly transparent rather than hidden, now that the menu has lines.
  EXPECT_DOUBLE_EQ(f.form()->find("menuBar")->alpha, 0.01);
  EXPECT_TRUE(f.run.line("expect field \"Аванс\" \"5000\""));
  EXPECT_TRUE(f.run.line("expect field \"Кол-во\" \"0\""));
  // The order holds the plain number 6000; the grouping and the currency sign belong to the
  // display.
  EXPECT_EQ(f.form()->order()->charge, 6000);
  ASSERT_TRUE(f.run.shot("booking-form-menu"));
  ASSERT_TRUE(f.run.script({"tap @CalOrder.bBack", "wait 400"}));
  auto o = f.stored()[0];
  EXPECT_EQ(o->prepay, 5000);
  EXPECT_EQ(o->count, 0);
  EXPECT_EQ(o->menu.size(), 2u);
}

TEST(BookingForm, AWeddingGoesByMailWithItsMenuAndEscapedName) {
  GridFixture f;
  ASSERT_TRUE(f.range(20, 23, 1));
  ASSERT_TRUE(f.run.line("tap @CalOrder.eventStepper.bPlus"));
  ASSERT_TRUE(f.twoLines());
  // The name holds markup on purpose, to check that it reaches the mail's HTML as text.
  ASSERT_TRUE(
      f.run.script({"type \"Имя\" \"<b>Анна</b>\"", "tap @overlay.bg_triggerClip", "wait 150",
                    "type \"Телефон\" \"+7 900 123-45-67\"", "tap @overlay.bg_triggerClip", "wait 150"}));
  ASSERT_TRUE(f.run.script({"tap @CalOrder.bSend", "wait 300"}));
  ASSERT_TRUE(f.run.shot("booking-form-send"));
  ASSERT_TRUE(f.run.script({"tap \"Email\"", "wait 1000", "expect notice \"Заказ отправлен\" neutral"}));
  auto mails = f.run.relay->mails();
  ASSERT_EQ(mails.size(), 1u);
  // Built from the date, the start time and the event's name. Row 20 is 19 half-hours after 9:00,
  // which is 18:30.
  EXPECT_EQ(mails[0].subject, "07 Июня 24 ● 18:30 -- Свадьба");
  // The sum is grouped with non-breaking spaces, so it cannot wrap within the number.
  EXPECT_NE(mails[0].body.find("6&nbsp;000&nbsp;₽"), std::string::npos);
  EXPECT_NE(mails[0].body.find("&lt;b&gt;Анна&lt;/b&gt;"), std::string::npos);
  EXPECT_EQ(mails[0].body.find("<b>Анна"), std::string::npos);
  EXPECT_NE(mails[0].body.find("18:30 + 2ч."), std::string::npos);
  // Sending stores the booking first, so the phone number is there although the form was not
  // closed.
  EXPECT_EQ(f.stored()[0]->phone, "+7 900 123-45-67");
  // The form stays open with its fields back.
  ASSERT_TRUE(f.form());
  EXPECT_TRUE(f.run.line("expect field \"Телефон\" \"+7 900 123-45-67\""));
}

// The send button's label is "@": a quoted "@" is that text, not the scene.
TEST(BookingForm, TheSendButtonTappedByItsTextAsksHowToSend) {
  GridFixture f;
  ASSERT_TRUE(f.range(20, 23, 1));
  ASSERT_TRUE(f.run.script({"tap \"@\"", "wait 300", "expect text \"Email\"", "expect text \"На принтер\""}));
}

TEST(BookingForm, ARelayThatFailsOrNoNetworkIsToldAndNothingGoes) {
  GridFixture f;
  ASSERT_TRUE(f.range(20, 23, 1));
  // The other success form a relay may answer is a sent mail too.
  f.run.relay->setSuccessReply("Message sent!");
  ASSERT_TRUE(f.run.script({"tap @CalOrder.bSend", "wait 300", "tap \"Email\"", "wait 1000",
                            "expect notice \"Заказ отправлен\" neutral"}));
  // The relay accepts the mail but its answer is not a success form, so the user must be told of a
  // failure.
  f.run.relay->setSuccessReply("Queue full");
  ASSERT_TRUE(f.run.script({"wait 2500", "tap @CalOrder.bSend", "wait 300", "tap \"Email\"", "wait 1000",
                            "expect notice \"Проблемы с отправкой\" neutral"}));
  // Now nothing answers at all, which has to give the same notice as a bad reply.
  f.run.relay->stop();
  ASSERT_TRUE(f.run.script({"tap @CalOrder.bSend", "wait 300", "tap \"Email\"", "wait 1000",
                            "expect notice \"Проблемы с отправкой\" neutral"}));
  // Counted before the network goes off, so that the attempt below can be shown to make no
  // request.
  auto sent = f.run.rt->trace.eventsOf("http").size();
  ASSERT_TRUE(f.run.script(
      {"net off", "tap @CalOrder.bSend", "wait 300", "expect notice \"Включите интернет\" critic"}));
  // Without a network the choice of how to send must not even open.
  EXPECT_FALSE(f.run.rt->stage.overlayLayer().find("LayerChoose"));
  EXPECT_EQ(f.run.rt->trace.eventsOf("http").size(), sent);
  // The relay received the first mail and the one it answered with "Queue full"; the attempts
  // after it stopped never reached it.
  EXPECT_EQ(f.run.relay->mails().size(), 2u);
}

TEST(BookingForm, ThePrinterGetsThePageByItsFullPath) {
  GridFixture f;
  ASSERT_TRUE(f.range(20, 23, 1));
  ASSERT_TRUE(f.twoLines());
  ASSERT_TRUE(f.run.script({"tap @CalOrder.bSend", "wait 300", "tap \"На принтер\"", "wait 600"}));
  auto prints = f.run.rt->trace.eventsOf("print");
  ASSERT_EQ(prints.size(), 1u);
  auto path = f.run.documents("print.html");
  EXPECT_EQ(prints[0].dump().find(path.string()) != std::string::npos, true) << prints[0].dump();
  std::string page = testsup::readFile(path);
  EXPECT_NE(page.find("Торт"), std::string::npos);
  // Searching backwards from position 0 matches at the very start or not at all, so the page must
  // begin with the doctype.
  EXPECT_EQ(page.rfind("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\"", 0), 0u);
  // Printing is a way of its own and sends nothing by mail.
  EXPECT_TRUE(f.run.relay->mails().empty());
}

TEST(BookingForm, AReplyAfterTheFormClosedTouchesNothing) {
  // A slow relay: the form is closed at once after "Email", by "<" (stored) or "Х" (not).
  struct Case {
    const char* close;
    // How many bookings storage holds afterwards: "<" leaves 1, while "Х" leaves 0 even though the
    // send button had already stored it.
    size_t stored;
  };
  for (const Case c : {Case{"tap @CalOrder.bBack", 1}, Case{"tap \"Х\"", 0}}) {
    SCOPED_TRACE(c.close);
    GridFixture f;
    // Long enough for the form to close before the answer comes.
    f.run.relay->setReplyDelay(std::chrono::milliseconds(500));
    ASSERT_TRUE(f.range(20, 23, 1));
    // The choice is made once the dialog has faded out (400 ms): the form closes in that instant.
    ASSERT_TRUE(f.run.script({"tap @CalOrder.bSend", "wait 300", "tap \"Email\"", "wait 400", c.close}));
    EXPECT_FALSE(f.form());
    // Taken after the form has closed and before the reply. The comparison at the end is byte for
    // byte, so any late write would show.
    const std::string before = testsup::readFile(f.run.documents("orders.json"));
    // The mail still goes and is told; the booking stays as the form left it.
    ASSERT_TRUE(f.run.script({"wait 1500", "expect notice \"Заказ отправлен\" neutral"}));
    ASSERT_EQ(f.run.relay->mails().size(), 1u);
    EXPECT_EQ(f.run.relay->mails()[0].subject, "07 Июня 24 ● 18:30 -- Не определено");
    EXPECT_EQ(f.stored().size(), c.stored);
    EXPECT_EQ(testsup::readFile(f.run.documents("orders.json")), before);
  }
}

TEST(Booking, ARestartShowsTheRoomLitAgain) {
  std::string orders;
  {
    // The scope ends the first app before the second starts. What passes between them is the text
    // of "orders.json" alone.
    GridFixture f(2);
    ASSERT_TRUE(f.range(4, 6, 3));
    ASSERT_TRUE(f.run.script({"type \"Кол-во\" \"25\"", "tap @overlay.bg_triggerClip", "wait 150",
                              "tap @CalOrder.bBack", "wait 400"}));
    orders = testsup::readFile(f.run.documents("orders.json"));
  }
  GridFixture g(0, {.items = kGoods, .orders = orders, .relay = true});
  // The light comes from the loaded file, before a grid has been opened.
  EXPECT_EQ(g.day.get()->litRooms(), (std::set<int>{2}));
  g.openRoom(2);
  ASSERT_EQ(g.stored().size(), 1u);
  // The block is found by the id that came from the file, and the typed count, 25, is shown again.
  auto* block = g.place.get()->block(g.stored()[0]->id);
  ASSERT_TRUE(block);
  EXPECT_TRUE(g.run.shows("25"));
}

}  // namespace
}  // namespace app::booking
