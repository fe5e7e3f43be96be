// The booking mail: subject, the information rows, the items table and the
// escaping of what was typed.
#include <gtest/gtest.h>

#include "model/booking/BookingMail.h"
#include "model/booking/BookingSettings.h"

namespace app::booking {
namespace {

// Builds a menu line in the order's own form. The price sits in the single option, not on the line
// itself, and count multiplies it: 1500 and 2 give the 3 000 that the mail's table shows.
Value line(const char* name, double price, double count, const char* comm = "") {
  return Value{
      {"id", 1},
      {"name", name},
      {"typo", "rec"},
      {"active", 1},
      {"used", 0},
      {"options", Value::array({Value{{"status", true}, {"unit", 1}, {"val", 1}, {"price", price}}})},
      {"option", 1},
      {"count", count},
      {"comm", comm}};
}

// The base order, which tests copy and change. Name, phone and comment stay empty, so a test can
// check that their rows are left out.
BookingOrder wedding() {
  BookingOrder o;
  o.ver = 2;
  o.date = {7, 6, 2024};
  o.id = 1;
  o.pos = std::array<int, 2>{20, 2};
  o.time = {18, 30};
  o.time2 = std::array<int, 2>{20, 0};
  o.hours = 4;
  o.event = 2;
  o.place = {1, 2};
  o.count = 40;
  o.prepay = 5000;
  o.menu = Value::array({line("Плов", 1500, 2), line("Морс", 300, 10, "холодный")});
  return o;
}

// Taken from the default settings instead of being written out, so the expectations follow the
// default if it changes.
const std::string kFont = BookingSettings{}.mailFontUrl;

bool has(const std::string& body, const std::string& part) { return body.find(part) != std::string::npos; }

struct DurationCase {
  int hours;
  const char* text;
};
// The field hours counts rows of half an hour, so the text shows half its value: 3 rows make 1.5,
// while 4 make a plain 2 without a decimal part.
class Durations : public ::testing::TestWithParam<DurationCase> {};
TEST_P(Durations, AreHalfHourRowsInHours) {
  BookingOrder o = wedding();
  o.hours = GetParam().hours;
  EXPECT_EQ(roomTimeText(o), GetParam().text);
}
INSTANTIATE_TEST_SUITE_P(BookingMail, Durations,
                         ::testing::Values(DurationCase{4, "18:30 + 2ч."}, DurationCase{1, "18:30 + 0.5ч."},
                                           DurationCase{3, "18:30 + 1.5ч."},
                                           DurationCase{30, "18:30 + 15ч."}));

TEST(BookingMail, ARoomBookingNamesTheRoomTheStartAndTheEvent) {
  auto m = bookingMail(wedding(), nullptr, kFont);
  // Months count from 1, so 6 is June, and event 2 appears under its name.
  EXPECT_EQ(m.subject, "07 Июня 24 ● 18:30 -- Свадьба");
  EXPECT_TRUE(has(m.body,
                  "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" "
                  "\"http://www.w3.org/TR/html4/strict.dtd\">"));
  EXPECT_TRUE(has(m.body, "charset=UTF-8"));
  EXPECT_TRUE(has(m.body, "@import url('" + kFont + "')"));
  EXPECT_TRUE(has(m.body, ".price { font-family: 'PT Sans';}"));
  EXPECT_TRUE(has(m.body, "<b>Зал, Право 2</b>"));
  EXPECT_TRUE(has(m.body, "<b>18:30 + 2ч.</b>"));
  EXPECT_TRUE(has(m.body, "<b>40 чел.</b>"));
  // Thousands are separated differently by place: the advance and a line's sum have no &nbsp;
  // entity, while the unit price and the grand total do. The search is literal, so exchanging the
  // two forms fails here.
  EXPECT_TRUE(has(m.body, "<b>5 000 ₽</b>"));
  EXPECT_TRUE(
      has(m.body,
          "<td>Плов, 1 шт</td><td align=\"right\" class=\"price\">2</td>"
          "<td align=\"right\">1&nbsp;500&nbsp;₽</td><td align=\"right\" class=\"price\">3 000 ₽</td>"));
  EXPECT_TRUE(has(m.body, "Морс, 1 шт\n (холодный)"));
  // The grand total: 1500 * 2 plus 300 * 10.
  EXPECT_TRUE(has(m.body, "<b>6&nbsp;000&nbsp;₽</b>"));
  // Empty name, telephone and notes give no rows on the right.
  EXPECT_FALSE(has(m.body, "Заказ: "));
  EXPECT_FALSE(has(m.body, "Телефон: "));
}

TEST(BookingMail, TypedTextsAreEscaped) {
  BookingOrder o = wedding();
  o.name = "<b>Анна</b>";
  o.phone = "+7 (900) 123-45-67";
  o.comm = "торт & <script>";
  o.menu = Value::array({line("Суп \"дня\"", 100, 1, "<i>")});
  auto m = bookingMail(o, nullptr, kFont);
  EXPECT_TRUE(has(m.body, "Заказ: <b>&lt;b&gt;Анна&lt;/b&gt;</b>"));
  EXPECT_TRUE(has(m.body, "Телефон: <b>+7 (900) 123-45-67</b>"));
  EXPECT_TRUE(has(m.body, "торт &amp; &lt;script&gt;<br>"));
  EXPECT_TRUE(has(m.body, "Суп &quot;дня&quot;, 1 шт\n (&lt;i&gt;)"));
  // The escaped forms found above would not exclude a raw copy elsewhere, so the whole body is
  // searched for one.
  EXPECT_FALSE(has(m.body, "<script>"));
}

TEST(BookingMail, ASeatBookingNamesItsSeatAndHasNoDuration) {
  BookingOrder o;
  o.date = {7, 6, 2024};
  o.time = {19, 0};
  // With kSeatRoom as the room, the second number is the seat. The seat is also passed to
  // bookingMail, where a room booking passes nullptr.
  o.place = {kSeatRoom, 5};
  auto m = bookingMail(o, seatAt(5), kFont);
  EXPECT_EQ(m.subject, "07 Июня 24 ● 19:00 -- POSUNA, A5");
  EXPECT_TRUE(has(m.body, "<b>POSUNA, A5</b>"));
  // The closing tag directly after the time shows that no duration follows it.
  EXPECT_TRUE(has(m.body, "<b>19:00</b>"));
  EXPECT_FALSE(has(m.body, "Аванс:"));
  EXPECT_EQ(seatPlaceText(*seatAt(49)), "POSUNA, EVIP");
}

TEST(BookingMail, TheFontAddressIsASetting) {
  EXPECT_EQ(BookingSettings::fromRaw({{"bookingMailFontUrl", "http://fonts.local/pt.css"}}).mailFontUrl,
            "http://fonts.local/pt.css");
  // Null settings are accepted and leave the default address in place.
  EXPECT_EQ(BookingSettings::fromRaw(nullptr).mailFontUrl, kFont);
}

}  // namespace
}  // namespace app::booking
