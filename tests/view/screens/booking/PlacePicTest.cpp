// The seat map and the seat booking form from the entry screen, against the
// loopback mail relay: marks, booking and freeing a seat, what is stored,
// the mail and print.
#include <gtest/gtest.h>

#include "model/booking/Vocabulary.h"
#include "tests/view/screens/booking/BookingRun.h"
#include "view/screens/booking/Day.h"
#include "view/screens/booking/PlacePic.h"
#include "view/screens/booking/PosunaOrder.h"
#include "view/ui/text/Text.h"

namespace app::booking {
namespace {

using bookingtest::BookingRun;

// Goes the user's way, from the entry screen on 7 June 2024 to the seat map, then holds the map by
// a weak pointer. The steps are checked with EXPECT because an ASSERT returns from its function
// and does not compile in a constructor; a failed step is recorded and the test goes on.
struct SeatFixture {
  explicit SeatFixture(bookingtest::Setup setup = {.relay = true}) : run(std::move(setup)) {
    EXPECT_TRUE(
        run.script({"open rooms {\"date\":[7,6,2024]}", "wait 600", "tap \"Схема зала\"", "wait 50"}));
    map = dynamic_cast<PlacePic*>(run.host().find("PlacePic"));
  }
  eng::Group* mark(int n) { return map.get()->plan().findAs<eng::Group>("seat" + std::to_string(n)); }
  ::testing::AssertionResult tapSeat(int n) {
    auto r = run.tapOn(mark(n));
    run.run(100);
    return r;
  }
  bool booked(int n) { return mark(n)->find("booked")->isVisible; }
  // Days are keyed without leading zeros: 7 June 2024 is "7_6_2024".
  Value day() { return run.documentJson("orders.json")["7_6_2024"]; }
  BookingRun run;
  eng::Weak<PlacePic> map;
};

TEST(SeatMap, ShowsFortyNineMarksInTheirZoneColours) {
  SeatFixture f;
  ASSERT_TRUE(f.map.get());
  for (const auto& seat : POSUNA_places()) {
    auto* m = f.mark(seat.number);
    ASSERT_TRUE(m) << seat.number;
    EXPECT_FALSE(f.booked(seat.number)) << seat.number;
    auto* free = dynamic_cast<eng::Circle*>(m->find("free"));
    EXPECT_EQ(free->fill.color, themePaint(*f.run.app, seat.colorId).color) << seat.number;
    // Marks keep the raw coordinates of the seat table; fitting to the screen is done by the scale
    // of the plan around them.
    EXPECT_DOUBLE_EQ(m->x, seat.x);
    EXPECT_DOUBLE_EQ(m->y, seat.y);
  }
  auto* vip = dynamic_cast<Text*>(f.mark(49)->find("label"));
  ASSERT_TRUE(vip);
  EXPECT_EQ(vip->getText(), "VIP");
  EXPECT_TRUE(f.run.shows("POSUNA"));
  // The plan fits the content width and is never enlarged.
  EXPECT_LE(f.map.get()->plan().xScale, 1);
  ASSERT_TRUE(f.run.shot("seat-map"));
}

TEST(SeatMap, AFreeSeatIsBookedAtOnceAndХFreesItWithoutStoring) {
  SeatFixture f;
  ASSERT_TRUE(f.tapSeat(5));
  EXPECT_TRUE(f.booked(5));
  EXPECT_TRUE(f.run.shows("A 5"));
  ASSERT_TRUE(f.run.shot("seat-form"));
  ASSERT_TRUE(f.run.script({"tap \"Х\"", "wait 400"}));
  EXPECT_FALSE(f.booked(5));
  // Checked in memory and on disk. The fixture starts without stored orders, so the file would
  // exist here if the freed seat had been saved.
  EXPECT_TRUE(f.run.app->booking->ORDERS->getDayOrders({7, 6, 2024}).empty());
  EXPECT_FALSE(std::filesystem::exists(f.run.documents("orders.json")));
}

TEST(SeatMap, BackStoresTheSeatBookingWithoutARangeAndARestartShowsItBooked) {
  std::string orders;
  {
    // The block ends the first run before the second starts. The second gets nothing but the
    // stored text, so a seat shown as booked must come from the file.
    SeatFixture f;
    ASSERT_TRUE(f.tapSeat(12));
    ASSERT_TRUE(f.run.script({"type \"ЧЧ\" \"19\"", "tap @overlay.bg_triggerClip", "wait 150",
                              "type \"Кол-во\" \"4\"", "tap @overlay.bg_triggerClip", "wait 150",
                              "type \"Имя\" \"Анна\"", "tap @overlay.bg_triggerClip", "wait 150"}));
    // No minutes were typed, yet the form shows 00 and the stored time is [19, 0].
    EXPECT_TRUE(f.run.line("expect field \"ММ\" \"00\""));
    // The open form's "save" stores nothing yet.
    ASSERT_TRUE(f.run.script(
        {"tap @PosunaOrder.bSend", "wait 300", "tap @overlay.LayerChoose.bottomNavi.backBtn", "wait 600"}));
    EXPECT_FALSE(std::filesystem::exists(f.run.documents("orders.json")));
    ASSERT_TRUE(f.run.script({"tap @PosunaOrder.bBack", "wait 400"}));
    Value day = f.day();
    ASSERT_EQ(day.size(), 1u);
    EXPECT_EQ(day[0]["place"], Value::array({kSeatRoom, 12}));
    EXPECT_EQ(day[0]["time"], Value::array({19, 0}));
    EXPECT_EQ(day[0]["count"], 4);
    // The room booking in the next test carries these four keys; a seat booking must be stored
    // without them.
    EXPECT_FALSE(day[0].contains("pos"));
    EXPECT_FALSE(day[0].contains("time2"));
    EXPECT_FALSE(day[0].contains("hours"));
    EXPECT_FALSE(day[0].contains("ver"));
    EXPECT_TRUE(f.booked(12));
    // Seat bookings light no room.
    ASSERT_TRUE(f.run.script({"tap @PlacePic.bBack", "tap \"Бронь по залам\"", "wait 50"}));
    auto* d = dynamic_cast<Day*>(f.run.host().find("Day"));
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->litRooms().empty());
    orders = testsup::readFile(f.run.documents("orders.json"));
  }
  SeatFixture g({.orders = orders, .relay = true});
  EXPECT_TRUE(g.booked(12));
  ASSERT_TRUE(g.tapSeat(12));
  EXPECT_TRUE(g.run.line("expect field \"ЧЧ\" \"19\""));
  // The stored minute 0 comes back as an empty field, not as the 00 shown while booking.
  EXPECT_TRUE(g.run.line("expect field \"ММ\" \"\""));
  EXPECT_TRUE(g.run.line("expect field \"Имя\" \"Анна\""));
}

TEST(SeatMap, RoomBookingsUnderTheSameIndexLeaveEverySeatFree) {
  // A booking from the room grid, with a time range and the place [6, 4]. By its second number
  // alone it would book seat 4, so the map has to tell the two kinds apart.
  std::string orders =
      R"({"7_6_2024":[{"ver":2,"id":5,"date":[7,6,2024],"pos":[3,4],"time":[10,0],"time2":[10,0],"event":1,)"
      R"("place":[6,4],"count":0,"hours":1,"menu":[],"charge":0,"discount":0,"name":"","phone":"","comm":""}]})";
  SeatFixture f({.orders = orders, .relay = true});
  for (int n = 1; n <= 49; ++n) EXPECT_FALSE(f.booked(n)) << n;
}

TEST(SeatMap, TheMailNamesTheSeatAndTheTypedTime) {
  SeatFixture f;
  ASSERT_TRUE(f.tapSeat(5));
  ASSERT_TRUE(f.run.script({"type \"ЧЧ\" \"19\"", "tap @overlay.bg_triggerClip", "wait 150",
                            "type \"Имя\" \"<b>Анна</b>\"", "tap @overlay.bg_triggerClip", "wait 150",
                            "tap @PosunaOrder.bSend", "wait 300"}));
  ASSERT_TRUE(f.run.shot("seat-send-choice"));
  ASSERT_TRUE(f.run.script({"tap \"Email\"", "wait 1000", "expect notice \"Заказ отправлен\" neutral"}));
  auto mails = f.run.relay->mails();
  ASSERT_EQ(mails.size(), 1u);
  // Just the hour was typed, so the minutes read 00. The seat is written A5 here, without the
  // space it has on the form.
  EXPECT_EQ(mails[0].subject, "07 Июня 24 ● 19:00 -- POSUNA, A5");
  EXPECT_NE(mails[0].body.find("<b>POSUNA, A5</b>"), std::string::npos);
  EXPECT_NE(mails[0].body.find("<b>19:00</b>"), std::string::npos);
  // The typed tags must arrive as text, while the bold tags around seat and time belong to the
  // mail itself.
  EXPECT_NE(mails[0].body.find("&lt;b&gt;Анна&lt;/b&gt;"), std::string::npos);
}

TEST(SeatMap, AMailSentJustBeforeTheFormClosesStillGoesAndIsTold) {
  SeatFixture f;
  // The reply is held for 500 ms and the form closes about 400 ms after the send, so the answer
  // comes when the form is gone. The notice must therefore not depend on it.
  f.run.relay->setReplyDelay(std::chrono::milliseconds(500));
  ASSERT_TRUE(f.tapSeat(5));
  ASSERT_TRUE(
      f.run.script({"tap @PosunaOrder.bSend", "wait 300", "tap \"Email\"", "wait 400", "tap @PosunaOrder.bBack"}));
  EXPECT_FALSE(f.run.host().find("PosunaOrder"));
  ASSERT_TRUE(f.run.script({"wait 1500", "expect notice \"Заказ отправлен\" neutral"}));
  ASSERT_EQ(f.run.relay->mails().size(), 1u);
  EXPECT_EQ(f.run.relay->mails()[0].subject, "07 Июня 24 ● 00:00 -- POSUNA, A5");
  EXPECT_TRUE(f.booked(5));
}

TEST(SeatMap, OfflineTheFormAsksForTheNetworkAndARelayOffIsAProblem) {
  SeatFixture f;
  ASSERT_TRUE(f.tapSeat(3));
  ASSERT_TRUE(f.run.script(
      {"net off", "tap @PosunaOrder.bSend", "wait 100", "expect notice \"Включите интернет\" critic"}));
  // The network is tested before anything is sent: no request may be in the trace.
  EXPECT_TRUE(f.run.rt->trace.eventsOf("http").empty());
  // With the network back but the relay stopped, the request itself has to fail; this gives a
  // different notice from being offline.
  f.run.relay->stop();
  ASSERT_TRUE(f.run.script({"net on", "tap @PosunaOrder.bSend", "wait 300", "tap \"Email\"", "wait 2000",
                            "expect notice \"Проблемы с отправкой\" neutral"}));
}

TEST(SeatMap, ThePrinterGetsThePageByItsFullPath) {
  SeatFixture f;
  ASSERT_TRUE(f.tapSeat(3));
  ASSERT_TRUE(f.run.script({"tap @PosunaOrder.bSend", "wait 300", "tap \"На принтер\"", "wait 600"}));
  auto prints = f.run.rt->trace.eventsOf("print");
  ASSERT_EQ(prints.size(), 1u);
  // The printer is handed the path in the documents folder, not the bare file name, and the page
  // is then read from that same file.
  EXPECT_EQ(prints[0]["file"], f.run.documents("print.html").string());
  EXPECT_EQ(prints[0]["settings"], (nlohmann::json{{"colorMode", "none"}, {"orientation", "portrait"}}));
  EXPECT_NE(testsup::readFile(f.run.documents("print.html")).find("POSUNA, A3"), std::string::npos);
}

}  // namespace
}  // namespace app::booking
