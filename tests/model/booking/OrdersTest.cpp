// The booking store: day keys, adding, replacing and removing, the file it
// keeps and reads back, and the ids it gives.
#include <gtest/gtest.h>

#include "model/booking/Orders.h"
#include "tests/main/HelperSandbox.h"

namespace app::booking {
namespace {

// A date is day, month, year. 1_11_2024 and 11_1_2024 form a pair because without separators both
// would read 1112024.
struct KeyCase {
  DateTriple date;
  const char* key;
};
class DayKeys : public ::testing::TestWithParam<KeyCase> {};
TEST_P(DayKeys, HaveNoLeadingZeros) { EXPECT_EQ(dayKey(GetParam().date), GetParam().key); }
INSTANTIATE_TEST_SUITE_P(Orders, DayKeys,
                         ::testing::Values(KeyCase{{5, 3, 2024}, "5_3_2024"},
                                           KeyCase{{1, 11, 2024}, "1_11_2024"},
                                           KeyCase{{11, 1, 2024}, "11_1_2024"},
                                           KeyCase{{31, 12, 1999}, "31_12_1999"}));

// Runs a store over a sandbox's documents with a clock the test controls. The constructor body
// runs after all members are initialised, so reopen() can already use box and now.
class OrdersStore : public ::testing::Test {
 protected:
  OrdersStore() { reopen(); }
  // Acts as a restart: the new store knows only what the documents hold. The clock lambda reads
  // now at the time of the call, so a test can move time without reopening.
  void reopen() {
    saver = std::make_unique<LoadSave>(box.env());
    store = std::make_unique<BookingOrders>(box.env(), *saver, [this] { return now; });
  }
  // Every call makes a new object, so a test that passes a second booking with an existing id
  // shows that the store matches by day and id, not by pointer.
  OrderPtr booking(DateTriple d, std::int64_t id, int room = 1) {
    auto o = std::make_shared<BookingOrder>();
    o->ver = 2;
    o->date = d;
    o->id = id;
    o->place = {room, 1};
    o->pos = std::array<int, 2>{1, 1};
    o->hours = 1;
    return o;
  }
  // A missing or unreadable file gives null. Indexing null by a day yields an empty value of size
  // 0, so the size checks fail plainly instead of throwing.
  Value file() { return parseJson(box.document("orders.json").value_or("null")).value_or(Value()); }
  test::HelperSandbox box;
  std::unique_ptr<LoadSave> saver;
  std::unique_ptr<BookingOrders> store;
  std::time_t now = 1717761600;
};

TEST_F(OrdersStore, AnEmptyDayGivesAnEmptyListAndStoresNothing) {
  EXPECT_TRUE(store->getDayOrders({7, 6, 2024}).empty());
  // Looking up a day must not insert it, or mere browsing would fill the table with empty days.
  EXPECT_TRUE(store->table().empty());
  EXPECT_FALSE(box.document("orders.json"));
}

TEST_F(OrdersStore, AddCreatesTheDayAndAppendsRewritingTheFile) {
  store->addNewOrder(booking({7, 6, 2024}, 10));
  ASSERT_EQ(file()["7_6_2024"].size(), 1u);
  store->addNewOrder(booking({7, 6, 2024}, 11));
  store->addNewOrder(booking({8, 6, 2024}, 12));
  // Each add writes the whole table again, so the file holds both days after the third one, with
  // the bookings of a day in the order they were added.
  Value f = file();
  ASSERT_EQ(f["7_6_2024"].size(), 2u);
  EXPECT_EQ(f["7_6_2024"][1]["id"], 11);
  EXPECT_EQ(f["8_6_2024"][0]["date"], Value::array({8, 6, 2024}));
  EXPECT_EQ(store->getDayOrders({7, 6, 2024}).size(), 2u);
}

TEST_F(OrdersStore, RemovingTheOnlyBookingKeepsTheDayAsAnEmptyList) {
  auto o = booking({7, 6, 2024}, 10);
  store->addNewOrder(o);
  store->updateOrder(o, true);
  EXPECT_EQ(file()["7_6_2024"], Value::array());
  EXPECT_TRUE(store->getDayOrders({7, 6, 2024}).empty());
}

TEST_F(OrdersStore, AnUnknownIdOrDayLeavesTheFileUntouched) {
  store->addNewOrder(booking({7, 6, 2024}, 10));
  // The marker replaces the file behind the store's back, so a save of any kind would overwrite
  // it. The three calls try an unknown id as a replace and as a remove, then a known id under the
  // wrong day.
  box.putDocument("orders.json", "marker");
  store->updateOrder(booking({7, 6, 2024}, 99));
  store->updateOrder(booking({7, 6, 2024}, 99), true);
  store->updateOrder(booking({9, 6, 2024}, 10), true);
  EXPECT_EQ(box.document("orders.json"), "marker");
}

TEST_F(OrdersStore, AReplaceKeepsThePositionAndARemoveSkipsNoEntry) {
  for (int id : {1, 2, 3}) store->addNewOrder(booking({7, 6, 2024}, id));
  auto changed = booking({7, 6, 2024}, 2);
  changed->count = 12;
  store->updateOrder(changed);
  auto list = store->getDayOrders({7, 6, 2024});
  ASSERT_EQ(list.size(), 3u);
  // This compares pointers: the list now holds the very object passed in, at the place of the old
  // one.
  EXPECT_EQ(list[1], changed);
  EXPECT_EQ(file()["7_6_2024"][1]["count"], 12);
  // Removing the first entry moves the others down by one. Both 2 and 3 must still be there, so
  // the loop may not step over the entry that moved up.
  store->updateOrder(booking({7, 6, 2024}, 1), true);
  list = store->getDayOrders({7, 6, 2024});
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]->id, 2);
  EXPECT_EQ(list[1]->id, 3);
}

TEST_F(OrdersStore, BookingsSurviveARestartAndALaterAddKeepsThem) {
  auto o = booking({3, 6, 2024}, 10);
  o->name = "Анна";
  o->menu = Value::array({Value{{"id", 5}, {"name", "Чай"}, {"option", 1}, {"count", 2}}});
  o->prepay = 1500;
  store->addNewOrder(o);
  reopen();
  auto back = store->getDayOrders({3, 6, 2024});
  ASSERT_EQ(back.size(), 1u);
  // The reloaded booking is a different object, so the two are compared through their JSON.
  EXPECT_EQ(toJson(*back[0]), toJson(*o));
  // An add rewrites the whole file, so the 3 June booking survives only if the reopened store
  // loads the old days first.
  store->addNewOrder(booking({17, 6, 2024}, 11));
  Value f = file();
  EXPECT_EQ(f["3_6_2024"][0]["name"], "Анна");
  EXPECT_EQ(f["17_6_2024"].size(), 1u);
}

TEST_F(OrdersStore, AFileOfAnotherShapeIsKeptAsideAndTheStoreStartsEmpty) {
  // This is valid JSON, but its top level is an array and not an object of days, so it counts as
  // damaged just like broken text.
  const std::string basket = R"([{"text":"Чай","sum":250}])";
  box.putDocument("orders.json", basket);
  reopen();
  EXPECT_TRUE(store->getDayOrders({7, 6, 2024}).empty());
  EXPECT_EQ(box.document("orders.json.bad"), basket);
  EXPECT_FALSE(box.document("orders.json"));
  EXPECT_EQ(box.consoleCount("kept aside as orders.json.bad"), 1);
  store->addNewOrder(booking({7, 6, 2024}, 1));
  EXPECT_EQ(box.document("orders.json.bad"), basket);
}

TEST_F(OrdersStore, TwoDamagedFilesInARowAreBothKeptAside) {
  box.putDocument("orders.json", "first damaged");
  reopen();
  EXPECT_TRUE(store->addNewOrder(booking({7, 6, 2024}, 1)));
  // The name orders.json.bad is taken by now, so the second file must go to bad2 and leave the
  // first copy as it was.
  box.putDocument("orders.json", "second damaged");
  reopen();
  EXPECT_TRUE(store->addNewOrder(booking({7, 6, 2024}, 2)));
  EXPECT_EQ(box.document("orders.json.bad"), "first damaged");
  EXPECT_EQ(box.document("orders.json.bad2"), "second damaged");
  EXPECT_EQ(file()["7_6_2024"].size(), 1u);
  EXPECT_EQ(box.consoleCount("kept aside as orders.json.bad2"), 1);
}

TEST_F(OrdersStore, ADamagedFileThatCannotBeMovedRefusesEverySave) {
  box.putDocument("orders.json", "damaged");
  // Takes every name the store may try: "orders.json.bad" for n = 1, then bad2 to bad100.
  for (int n = 1; n <= 100; ++n)
    box.putDocument(std::string("orders.json.bad") + (n == 1 ? "" : std::to_string(n)), "older");
  reopen();
  auto o = booking({7, 6, 2024}, 1);
  // Saving now would destroy the only copy of the damaged data, so both calls report false and
  // leave the file alone.
  EXPECT_FALSE(store->addNewOrder(o));
  EXPECT_FALSE(store->updateOrder(o));
  EXPECT_EQ(box.document("orders.json"), "damaged");
  EXPECT_EQ(store->getDayOrders({7, 6, 2024}).size(), 1u);  // memory keeps it
  // Once a name is free, the next change moves the file and writes them all.
  ASSERT_TRUE(box.env().fs.remove(box.env().fs.path("orders.json.bad7", eng::Dir::Documents)));
  EXPECT_TRUE(store->updateOrder(o));
  EXPECT_EQ(box.document("orders.json.bad7"), "damaged");
  EXPECT_EQ(file()["7_6_2024"].size(), 1u);
}

struct ShapeCase {
  const char* text;
  bool ok;
};
class StoredShapes : public ::testing::TestWithParam<ShapeCase> {};
TEST_P(StoredShapes, AreCheckedBeforeUse) {
  EXPECT_EQ(parseOrders(GetParam().text).has_value(), GetParam().ok);
}
// The smallest accepted forms are an object without days and a day without bookings. One wrong
// booking refuses the whole text: an id that is a string or beyond 64 bits, or a date with two
// parts or a text part. A day that is no list and overly deep nesting are refused too.
INSTANTIATE_TEST_SUITE_P(
    Orders, StoredShapes,
    ::testing::Values(
        ShapeCase{"{}", true}, ShapeCase{R"({"1_1_2024":[]})", true},
        ShapeCase{R"({"1_1_2024":[{"id":5,"date":[1,1,2024]}]})", true},
        ShapeCase{R"({"1_1_2024":[{"id":"5","date":[1,1,2024]}]})", false},
        ShapeCase{R"({"1_1_2024":[{"id":5,"date":[1,1]}]})", false},
        ShapeCase{R"({"1_1_2024":[{"id":5,"date":[1,"1",2024]}]})", false},
        ShapeCase{R"({"1_1_2024":{"id":5}})", false}, ShapeCase{R"([{"text":"x"}])", false},
        ShapeCase{"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]", false},
        ShapeCase{R"({"1_1_2024":[{"id":1e300,"date":[1,1,2024]}]})", false}, ShapeCase{"not json", false}));

// With T as the starting clock, the ids are T and T + 1 within one second, then T + 10 once the
// clock has passed them. After the reopen the day holds T + 60, so asking at T + 60 gives T + 61.
TEST_F(OrdersStore, TwoBookingsInOneSecondGetTwoIds) {
  DateTriple d{7, 6, 2024};
  auto a = store->newId(d);
  auto b = store->newId(d);
  EXPECT_EQ(a, now);
  EXPECT_EQ(b, now + 1);
  now += 10;
  EXPECT_EQ(store->newId(d), now);
  // An id the day already holds is passed over, also after a restart.
  store->addNewOrder(booking(d, now + 50));
  reopen();
  now += 50;
  EXPECT_EQ(store->newId(d), now + 1);
}

TEST_F(OrdersStore, BookedDaysOfAMonth) {
  store->addNewOrder(booking({3, 6, 2024}, 1));
  store->addNewOrder(booking({17, 6, 2024}, 2));
  store->addNewOrder(booking({4, 7, 2024}, 3));
  // Day 20 stays in the table as an empty list, and bookedDays must not count it. The July booking
  // and the query for 2025 check that month and year both have to match.
  auto emptied = booking({20, 6, 2024}, 4);
  store->addNewOrder(emptied);
  store->updateOrder(emptied, true);
  EXPECT_EQ(store->bookedDays(6, 2024), (std::set<int>{3, 17}));
  EXPECT_TRUE(store->bookedDays(6, 2025).empty());
}

// A member of the wrong type falls back to its default, here event to 1, and does not refuse the
// record. Optional members that were absent are not written, so a later read still finds them
// unset.
TEST(BookingRecord, KeepsMembersItDoesNotKnowAndWritesWholeNumbersPlain) {
  auto o =
      bookingFromJson(Value::parse(R"({"id":7,"date":[1,2,2024],"count":3.0,"future":"x","event":"bad"})"));
  ASSERT_TRUE(o);
  EXPECT_EQ(o->event, 1);
  Value v = toJson(*o);
  EXPECT_EQ(v["future"], "x");
  EXPECT_EQ(dumpJson(v["count"]), "3");
  EXPECT_FALSE(v.contains("pos"));
  EXPECT_FALSE(v.contains("prepay"));
}

}  // namespace
}  // namespace app::booking
