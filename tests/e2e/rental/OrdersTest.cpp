// "orders" end to end on a documents fixture of three saved orders and an estimate.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "model/rental/Calculator.h"
#include "model/rental/RentalStore.h"
#include "model/rental/Vocabulary.h"
#include "tests/e2e/rental/RentalRun.h"
#include "tests/support/Files.h"
#include "tests/support/RunQueries.h"
#include "view/screens/rental/LayerOrder.h"
#include "view/screens/rental/LayerOrderMath.h"
#include "view/ui/UiKit.h"
#include "view/ui/cont/ScrollBox.h"
#include "view/ui/panel/HeaderSplit.h"
#include "view/ui/text/Text.h"

namespace app::e2e {
namespace {

// The entry holds days, price and items but no order id. The fixture puts it at index 0 of the
// saved list, and a later test parses this same string again to check that a save left the entry
// as it was.
const char* kEstimate = R"({"days":10,"price":500,"userPrice":500,"items":[{"id":1,"count":4}]})";

// Writes the documents file before a test opens "orders", so the screen finds the estimate at
// index 0 and the orders A, B and C at indexes 1 to 3. Indexes into the raw entries are therefore
// one higher than indexes into the result of ordersOf.
class RentalOrders : public ::testing::Test {
 protected:
  RentalRun run;
  void SetUp() override {
    ASSERT_TRUE(run.line("wait 3000"));
    Value list = Value::array();
    list.push_back(*parseJson(kEstimate));
    int n = 0;
    for (const char* name : {"A", "B", "C"}) {
      auto o = rental::newOrder(std::string("order") + name + "0123456789", {5, 3, 2025});
      o.info.name = name;
      o.info.days = 10 + n;
      // The increment happens here, so the lines above use the old n and the lines below the new
      // one. For C, n is 2 at first: 12 days and status 5. Then n is 3 and the square is 33.
      // Moving this line changes the texts the tests expect.
      o.info.status = 1 + 2 * n++;  // 1, 3, 5
      o.info.endDate = nextDate(*o.info.startDate, o.info.days);
      o.square = 30 + n;
      rental::RentalSet set;
      // 6 by 5.6 is 33.6, kept here as 34. The order's own square differs from it, so a row's text
      // shows which of the two was read.
      set.width = 6;
      set.height = 5.6;
      set.square = 34;
      set.w = {"6", "0"};
      set.h = {"4", "50"};
      set.wCount = set.hCount = 2;
      set.items = {{1, 4, std::nullopt}};
      o.sets = {set};
      list.push_back(o.toJson());
    }
    ASSERT_TRUE(run.rt->fs.writeAtomic(run.documents("rentals.json"), dumpJson(list, 2)));
  }
  // Gives the rows in the order of the list's contents and skips whatever is not a HeaderSplit.
  // Without a list the result is empty, so check the size before indexing. The pointers belong to
  // the view: ask again once the screen has been reopened or a row may have changed.
  std::vector<HeaderSplit*> rows() {
    std::vector<HeaderSplit*> out;
    auto* list = dynamic_cast<ScrollBox*>(run.rt->currentView()->find("list"));
    if (!list) return out;
    for (auto& e : list->contents)
      if (auto* r = dynamic_cast<HeaderSplit*>(e.targ.get())) out.push_back(r);
    return out;
  }
  // Red and green as text, in the same form as the paint helper below, so that the two compare as
  // strings. A row without a "bg" rectangle gives an empty string, which equals no colour. Blue is
  // not compared.
  std::string colorOf(HeaderSplit* r) {
    auto* bg = dynamic_cast<eng::Rect*>(r->find("bg"));
    return bg ? dumpJson(Value(bg->fill.color.r)) + "," + dumpJson(Value(bg->fill.color.g)) : "";
  }
};

// The file holds A, B, C and the rows come out as C, B, A. The estimate gets no row but has to
// stay in the file.
TEST_F(RentalOrders, NewestFirstInTheirStatusColoursAndTheEstimateKept) {
  const std::string before = testsup::readFile(run.documents("rentals.json"));
  ASSERT_TRUE(run.script({"open orders", "wait 700"}));
  auto r = rows();
  ASSERT_EQ(r.size(), 3u);
  // Four characters are the name, a blank, the tilde and the line break, which is enough to tell
  // the orders apart.
  EXPECT_EQ(r[0]->txt1()->getText().substr(0, 4), "C ~\n");
  EXPECT_EQ(r[1]->txt1()->getText().substr(0, 4), "B ~\n");
  EXPECT_EQ(r[2]->txt1()->getText().substr(0, 4), "A ~\n");
  EXPECT_EQ(r[2]->txt1()->getText(), "A ~\nПотенциальный заказ\nСоздан 5 марта 2025");
  EXPECT_EQ(r[0]->txt2()->getText(), "12 дн\n33 м²\n0 эл");
  auto paint = [&](const char* id) {
    auto p = uikit::colorPaint(*run.app, id);
    return dumpJson(Value(p.color.r)) + "," + dumpJson(Value(p.color.g));
  };
  // The number in the colour's id is the order's status: 5 for C, 3 for B and 1 for A.
  EXPECT_EQ(colorOf(r[0]), paint("orderRecBG_5"));
  EXPECT_EQ(colorOf(r[1]), paint("orderRecBG_3"));
  EXPECT_EQ(colorOf(r[2]), paint("orderRecBG_1"));
  // Compared byte for byte: opening the screen must not write the file again, not even with the
  // same content.
  EXPECT_EQ(testsup::readFile(run.documents("rentals.json")), before);
}

TEST_F(RentalOrders, ATapOpensTheCalculatorAndItsChangesShowInTheRow) {
  ASSERT_TRUE(run.script({"open orders", "wait 700"}));
  auto r = rows();
  ASSERT_EQ(r.size(), 3u);
  // The tap goes to the centre of the row's background by coordinates, so it takes the way of a
  // real touch and not a direct call.
  auto b = r[1]->find("bg")->contentBounds();
  ASSERT_TRUE(
      run.line("tap " + std::to_string((b.xMin + b.xMax) / 2) + " " + std::to_string((b.yMin + b.yMax) / 2)));
  auto* calc = dynamic_cast<rental::LayerOrderMath*>(run.layer("LayerOrderMath"));
  ASSERT_NE(calc, nullptr);
  EXPECT_EQ(calc->order()->info.name, "B");
  EXPECT_TRUE(testsup::shows(*run.rt, "ОБНОВИТЬ"));
  // The status stepped 3 -> 4 in the details layer and the order saved: the calculator goes and the row
  // takes the new status.
  ASSERT_TRUE(run.script({R"(tap "Смета")", "wait 100", R"(type @rub "20")", R"(tap "Дополнительно")",
                          "wait 100", "tap @overlay.LayerMoreFields.status.bPlus",
                          R"(expect text "Возврат полный")", R"(tap "ОК")", "wait 500",
                          R"(tap "СОХРАНИТЬ ЗАКАЗ")", "wait 700", "expect screen orders"}));
  EXPECT_EQ(run.layer("LayerOrderMath"), nullptr);
  auto p = uikit::colorPaint(*run.app, "orderRecBG_4");
  // The rows are fetched anew here, since those in r date from before the save.
  EXPECT_EQ(colorOf(rows()[1]), dumpJson(Value(p.color.r)) + "," + dumpJson(Value(p.color.g)));
  EXPECT_NE(rows()[1]->txt1()->getText().find("Возврат полный"), std::string::npos);
  auto entries = rental::parseRentals(testsup::readFile(run.documents("rentals.json")));
  ASSERT_TRUE(entries);
  // Index 1 among the orders is B, as ordersOf leaves the estimate out.
  EXPECT_EQ(rental::ordersOf(*entries)[1].info.status, 4);
}

// A is the last row but the first order in the file. Saving it must replace its entry where it
// stands and not append a new one.
TEST_F(RentalOrders, AnOrderSavedAgainKeepsItsPlaceAndTheOthers) {
  ASSERT_TRUE(run.script({"open orders", "wait 700"}));
  auto b = rows()[2]->find("bg")->contentBounds();  // A
  ASSERT_TRUE(
      run.line("tap " + std::to_string((b.xMin + b.xMax) / 2) + " " + std::to_string((b.yMin + b.yMax) / 2)));
  ASSERT_TRUE(run.script({R"(tap "Смета")", "wait 100", R"(type @rub "20")", R"(tap "СОХРАНИТЬ ЗАКАЗ")",
                          "wait 700", "expect screen orders"}));
  EXPECT_EQ(run.layer("LayerOrderMath"), nullptr);
  auto entries = rental::parseRentals(testsup::readFile(run.documents("rentals.json")));
  ASSERT_TRUE(entries);
  ASSERT_EQ(entries->size(), 4u);
  // Compared as parsed values, so the indentation of the file does not matter.
  EXPECT_EQ((*entries)[0], *parseJson(kEstimate));
  auto orders = rental::ordersOf(*entries);
  EXPECT_EQ(orders[0].info.name, "A");
  // The 20 typed into the field is stored as 2000, in hundredths. B's price below stays 0, which
  // shows that the edit reached one order only.
  EXPECT_EQ(orders[0].pricePerM2, 2000);
  EXPECT_EQ(orders[1].info.name, "B");
  EXPECT_EQ(orders[1].pricePerM2, 0);
}

}  // namespace
}  // namespace app::e2e

namespace app::e2e {
namespace {

// The zone of a summer-time change for one test, restored afterwards.
struct BerlinTime {
  std::string saved;
  // Tells an unset TZ from an empty one, since the destructor must remove the first and put back
  // the second.
  bool had;
  BerlinTime() {
    const char* old = std::getenv("TZ");
    had = old != nullptr;
    // Copied at once, because the setenv below may invalidate the pointer from getenv.
    saved = old ? old : "";
    setenv("TZ", "Europe/Berlin", 1);
    // Makes the C library read the changed variable. The destructor does the same after restoring
    // it.
    tzset();
  }
  ~BerlinTime() {
    if (had)
      setenv("TZ", saved.c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
};

TEST(RentalOrderLines, TodayOnTheWallClockAcrossTheSummerTimeChange) {
  // Declared before the run, so it is destroyed after it and the zone holds for the run's whole
  // life.
  BerlinTime zone;
  RentalRun run;
  ASSERT_TRUE(run.line("wait 3000"));
  // Late on the day after the clocks went forward: a day of 23 hours.
  setLocalNow(*run.rt, {2025, 3, 31, 23, 30, 0});
  // The cases count in days from this date: an endIn of -2 is 29 March. From midnight there to
  // midnight of 31 March are 47 hours, so whole 24-hour spans would give 1 day and not 2.
  const DateTriple today{31, 3, 2025};
  struct Case {
    long long status;
    long long startIn, endIn;
    const char* line;
  } cases[] = {{2, -5, 3, "Еще 3 дн. аренды"},
               {3, -2, 5, "Задержка на 2 дн."},
               {4, -5, -2, "29 марта 2025, 2 дн. сверх"},
               {5, -5, 0, "Последний день"}};
  Value list = Value::array();
  int n = 0;
  for (const auto& c : cases) {
    auto o = rental::newOrder("line" + std::to_string(n++) + "abcdefghijkl", nextDate(today, c.startIn));
    o.info.status = c.status;
    o.info.endDate = nextDate(today, c.endIn);
    list.push_back(o.toJson());
  }
  ASSERT_TRUE(run.rt->fs.writeAtomic(run.documents("rentals.json"), dumpJson(list, 2)));
  auto lines = [&] {
    std::vector<std::string> out;
    auto* scroll = dynamic_cast<ScrollBox*>(run.rt->currentView()->find("list"));
    if (!scroll) return out;
    for (auto& e : scroll->contents)
      if (auto* r = dynamic_cast<HeaderSplit*>(e.targ.get())) {
        const std::string t = r->txt1()->getText();
        // Keeps the last line of the text. Without a line break rfind gives npos, and npos + 1 is
        // 0, so the whole text is kept.
        out.push_back(t.substr(t.rfind('\n') + 1));
      }
    return out;
  };
  // Newest first.
  ASSERT_TRUE(run.script({"open orders", "wait 700"}));
  EXPECT_EQ(lines(), (std::vector<std::string>{"Последний день", "29 марта 2025, 2 дн. сверх",
                                               "Задержка на 2 дн.", "Еще 3 дн. аренды"}));
  // Past midnight every line is a day further on.
  setLocalNow(*run.rt, {2025, 4, 1, 0, 30, 0});
  // Leaving for another screen and coming back opens "orders" again after the clock was moved.
  ASSERT_TRUE(run.script({"open stock", "wait 700", "open orders", "wait 700"}));
  // The order that ended on 31 March is now one day late. In UTC it is still 22:30 on 31 March, so
  // days counted in UTC would leave the lines unchanged.
  EXPECT_EQ(lines(), (std::vector<std::string>{"Задержка на 1 дн.", "29 марта 2025, 3 дн. сверх",
                                               "Задержка на 3 дн.", "Еще 2 дн. аренды"}));
}

}  // namespace
}  // namespace app::e2e
