/*
 * Checks how rental orders pass between JSON and records, and the sums made from them. A parsed
 * record keeps its source, so members it does not know survive in their place when it is written
 * again. Mistyped or oversized members read as defaults. The later tests feed price lists and
 * typed texts through the counting and price functions, where the price per m² is in kopecks and
 * the rent of elements in roubles.
 */
#include <gtest/gtest.h>

#include "model/rental/Calculator.h"
#include "model/rental/OrderPrice.h"
#include "model/rental/Records.h"
#include "model/rental/Tables.h"

namespace app::rental {
namespace {

// The numbers agree with each other: 34 × 1550 = 52700, 4 + 2 = 6 elements, and 28 February plus 5
// days is 5 March 2026.
const char* kOrder = R"({
  "id": "abcdefghijklmnop",
  "info": {
    "name": "Склад на Лесной",
    "address": "Лесная, 5",
    "gps": "",
    "contactId": 0,
    "startDate": [28, 2, 2026],
    "endDate": [5, 3, 2026],
    "days": 5,
    "deliveryPrice": "",
    "comment": "",
    "status": 3
  },
  "sets": [
    {
      "width": 6,
      "height": 5.6,
      "square": 34,
      "items": [{"id": 1, "count": 4, "recId": "rec1"}, {"id": 3, "count": 2}],
      "w": ["6", "0"],
      "h": ["4", "50"],
      "hCount": 2,
      "wCount": 2
    }
  ],
  "elementsCount": 6,
  "elementsCharge": 330.5,
  "square": 34,
  "pricePerM2": 1550,
  "squareCharge": 52700,
  "date": {"year": 2026, "month": 2, "day": 28, "hour": 10, "min": 5, "sec": 0, "wday": 7, "yday": 59, "isdst": false}
})";

TEST(RentalRecords, ExactRoundTrip) {
  Value j = *parseJson(kOrder);
  ASSERT_TRUE(RentalOrder::isOrder(j));
  auto o = RentalOrder::fromJson(j);
  EXPECT_EQ(o.info.startDate, (DateTriple{28, 2, 2026}));
  EXPECT_EQ(o.sets[0].items[0].recId, "rec1");
  // Comparing the dumped text and not the values also catches a changed order of members.
  EXPECT_EQ(dumpJson(o.toJson(), 2), dumpJson(j, 2));
  // A new record of ours writes the same members in the same order.
  RentalOrder fresh = o;
  // With the parsed source emptied at these three levels, toJson() has to build their members from
  // the fields alone.
  fresh.source = Value::object();
  fresh.info.source = Value::object();
  fresh.sets[0].source = Value::object();
  EXPECT_EQ(dumpJson(fresh.toJson(), 2), dumpJson(j, 2));
}

TEST(RentalRecords, UnknownMembersKeepTheirPlace) {
  Value j = *parseJson(R"({"id":"x","extra":[1,2],"info":{"name":"a","mine":true},"sets":[]})");
  auto o = RentalOrder::fromJson(j);
  o.info.name = "b";
  Value out = o.toJson();
  // This needs a Value that keeps insertion order; a sorted one would put "extra" before "id".
  EXPECT_EQ(out.begin().key(), "id");
  EXPECT_EQ(std::next(out.begin()).key(), "extra");
  EXPECT_EQ(out["info"]["mine"], true);
  EXPECT_EQ(out["info"]["name"], "b");
}

TEST(RentalRecords, PriceKeptAsTypedAndMistypedMembersDefault) {
  auto e = RentalElement::fromJson(*parseJson(R"({"id":3,"name":"Ригель","price":"150"})"));
  // The price stays the text it was, so it is written back with its quotes; priceNumber() converts
  // on demand and gives 0 for text that is no number.
  EXPECT_EQ(e.price, "150");
  EXPECT_EQ(e.priceNumber(), 150);
  EXPECT_EQ(e.toJson().dump(), R"({"id":3,"name":"Ригель","price":"150"})");
  EXPECT_EQ(RentalElement::fromJson(*parseJson(R"({"price":"abc"})")).priceNumber(), 0);

  // Members fail one by one: the text in days and the month 13 fall back to defaults, while status
  // and deliveryPrice of the same object are kept.
  auto i = RentalOrderInfo::fromJson(
      *parseJson(R"({"days":"x","status":9,"startDate":[1,13,2026],"deliveryPrice":1500})"));
  EXPECT_EQ(i.days, 0);
  EXPECT_EQ(i.status, 9);  // stored as it is
  EXPECT_FALSE(i.startDate);
  EXPECT_EQ(i.deliveryPrice, 1500);
  EXPECT_FALSE(RentalOrder::isOrder(*parseJson(R"({"days":10,"price":500,"items":[]})")));
}

// Numbers of a file beyond anything the fields make: read as the defaults,
// so no date, end date or area built from them leaves its type.
TEST(RentalRecords, NumbersBeyondTheFieldsReadAsTheDefaults) {
  auto info =
      RentalOrderInfo::fromJson(*parseJson(R"({"startDate":[1,1,5000000000],"days":1e12,"status":3})"));
  EXPECT_FALSE(info.startDate);
  EXPECT_EQ(info.days, 0);
  EXPECT_EQ(info.status, 3);
  // 999999 is still accepted where 1e12 was not, so the limit lies between them.
  EXPECT_EQ(RentalOrderInfo::fromJson(*parseJson(R"({"days":999999})")).days, 999999);
  auto huge = RentalSet::fromJson(*parseJson(R"({"width":1e12,"height":1e12,"wCount":1,"hCount":1})"));
  EXPECT_EQ(huge.width, 0);
  EXPECT_EQ(huge.height, 0);
  auto tall = RentalSet::fromJson(*parseJson(R"({"width":10098.99,"height":10100.09})"));
  EXPECT_DOUBLE_EQ(tall.width, 10098.99);
  // Each tall set covers about 102 million m², and the sum of two must stay positive; huge adds
  // nothing, as its sides were read as 0.
  EXPECT_GT(orderSquare({tall, tall, huge}), 0);
}

TEST(CountItems, TextAndNumberPricesAndUnknownIds) {
  Lesa lesa{{1, "Рама", "150"}, {2, "Связь", 10}};
  auto c = countItems({{1, 2, {}}, {2, 3, {}}}, lesa);
  EXPECT_EQ(c.pieces, 5);
  // 2 × 150, read from text, plus 3 × 10 gives 330.
  EXPECT_EQ(c.rent, 330);
  EXPECT_EQ(elementName(lesa, 7), "#7");
  // An id missing from the price list adds no rent and does not stop the count.
  EXPECT_EQ(countItems({{7, 4, {}}}, lesa).rent, 0);

  RentalSet a, b;
  a.wCount = 3;
  a.hCount = 2;
  b.wCount = 1;
  b.hCount = 1;
  a.items = {{1, 2, {}}};
  b.items = {{2, 3, {}}};
  auto all = countItemsAll({a, b}, lesa);
  // 3 × 2 + 1 × 1 = 7 blocks. The pieces are not multiplied by the blocks: 2 + 3 stays 5.
  EXPECT_EQ(all.blocks, 7);
  EXPECT_EQ(all.pieces, 5);
  EXPECT_EQ(all.rent, 330);
  EXPECT_EQ(partsTexts(all).left, "7 ст.\n5 эл.");
  EXPECT_EQ(partsTexts(all).right, "330 ₽");
}

TEST(OrderPrice, KopecksAndTexts) {
  // The first text is roubles and the second kopecks: 15 × 100 + 50. Empty or unreadable kopecks
  // count as 0, but without readable roubles there is no price at all.
  EXPECT_EQ(pricePerM2Of({"15", "50", "10"}), 1550);
  EXPECT_EQ(pricePerM2Of({"15", "", "10"}), 1500);
  EXPECT_EQ(pricePerM2Of({"15", "abc", "10"}), 1500);
  EXPECT_EQ(pricePerM2Of({"15", "150", "10"}), 1650);  // not capped at 99
  EXPECT_FALSE(pricePerM2Of({"", "50", "10"}));
  EXPECT_FALSE(pricePerM2Of({"1,5", "", "10"}));

  auto t = priceTexts(34, 1550, 10);
  // 34 × 1550 = 52700 kopecks, or 527,00 for one day; ten days make 5270,00.
  EXPECT_EQ(t.left, "34 м²\n527,00");
  EXPECT_EQ(t.right, "5270,00 ₽");
  EXPECT_EQ(priceTexts(34, 1550, 0).right, "0,00 ₽");
  EXPECT_EQ(priceTexts(3, 1505, 1).left, "3 м²\n45,15");

  struct Case {
    long long p;
    // 5 kopecks need the leading zero, as "5" would look like a half-typed 50; none give "0", and
    // a price of 0 leaves both fields empty.
    const char *r, *k;
  } cases[] = {{1505, "15", "05"}, {1550, "15", "50"}, {1500, "15", "0"}, {0, "", ""}};
  for (const auto& c : cases) {
    auto f = priceFieldTexts(c.p);
    EXPECT_EQ(f[0], c.r) << c.p;
    EXPECT_EQ(f[1], c.k) << c.p;
  }
}

TEST(OrderPrice, StoreFieldsIntoTheOrder) {
  Lesa lesa{{1, "Рама", 10}};
  auto o = newOrder("id", {28, 2, 2026});
  RentalSet s;
  s.items = {{1, 3, {}}};
  o.sets = {s};
  o.square = 34;
  storeFields(o, 1550, 10, lesa);
  EXPECT_EQ(o.pricePerM2, 1550);
  // Both charges are for one day: 34 × 1550 and 3 × 10, not multiplied by the 10 days.
  EXPECT_EQ(o.squareCharge, 52700);
  EXPECT_EQ(o.elementsCount, 3);
  EXPECT_EQ(o.elementsCharge, 30);
  // February 2026 has 28 days, so ten days after the 28th is 10 March; with 0 days the end equals
  // the start.
  EXPECT_EQ(o.info.endDate, (DateTriple{10, 3, 2026}));
  storeFields(o, 1550, 0, lesa);
  EXPECT_EQ(o.info.endDate, o.info.startDate);
}

}  // namespace
}  // namespace app::rental
