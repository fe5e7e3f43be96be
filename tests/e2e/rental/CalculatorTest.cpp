// The calculator and the order layer end to end: "count", sets, "Смета", the
// price of a square metre and the save into "rentals.json".
#include <gtest/gtest.h>

#include <algorithm>

#include "model/rental/State.h"
#include "model/rental/RentalStore.h"
#include "tests/e2e/rental/RentalRun.h"
#include "tests/support/Files.h"
#include "tests/support/RunQueries.h"
#include "view/screens/rental/LayerMoreFields.h"
#include "view/screens/rental/LayerOrder.h"
#include "view/screens/rental/LayerOrderMath.h"
#include "view/screens/rental/LayerSetElements.h"
#include "view/ui/cont/SlideCont.h"
#include "view/ui/panel/HeaderSplit.h"
#include "view/ui/panel/SideButtons.h"
#include "view/ui/text/InputFieldController.h"
#include "view/ui/text/Text.h"

namespace app::e2e {
namespace {

// Every test gets a fresh run from this fixture, so neither files nor orders carry over from one
// test to the next.
class RentalCalculator : public ::testing::Test {
 protected:
  RentalRun run;
  // The wait lets the start-up pass before a screen is opened. A fatal failure here makes
  // GoogleTest skip the test body.
  void SetUp() override { ASSERT_TRUE(run.line("wait 3000")); }

  // Null while the calculator layer is not open. The layer stays alive under the order layer, so a
  // pointer taken here can still be used after "Смета" is tapped.
  rental::LayerOrderMath* calc() {
    return dynamic_cast<rental::LayerOrderMath*>(run.layer("LayerOrderMath"));
  }
  // Reads the orders back from the file on disk, not from memory. Text that does not parse gives
  // an empty list, so the size checks in the tests fail instead of reading a missing order.
  std::vector<rental::RentalOrder> saved() {
    auto entries = rental::parseRentals(testsup::readFile(run.documents("rentals.json")));
    return entries ? rental::ordersOf(*entries) : std::vector<rental::RentalOrder>{};
  }
  ::testing::AssertionResult sizes(const char* wm, const char* wcm, const char* hm, const char* hcm) {
    // A tab has to be tapped before its fields can be typed into. The length comes last and stays
    // in view, which is why tests can go straight on with "clear @wm" after this call. Fields are
    // not cleared first, so call it while they are still empty.
    return run.script({R"(tap "--- Высота ---")", std::string("type @hm \"") + hm + "\"",
                       std::string("type @hcm \"") + hcm + "\"", R"(tap "--- Длина ---")",
                       std::string("type @wm \"") + wm + "\"", std::string("type @wcm \"") + wcm + "\""});
  }
};

TEST_F(RentalCalculator, ACountMakesASetAndItsCard) {
  ASSERT_TRUE(run.script({"open count", "wait 700", "expect no-text \"34 м²\""}));
  ASSERT_TRUE(sizes("6", "0", "4", "50"));
  ASSERT_TRUE(
      run.script({R"(tap "РАССЧИТАТЬ")", "wait 100", R"(expect text "34 м²")", R"(expect text "2 x 2")",
                  R"(expect text "4 стак.")", R"(tap "Смета")", "wait 100"}));
  auto* c = calc();
  ASSERT_NE(c, nullptr);
  ASSERT_EQ(c->order()->sets.size(), 1u);
  EXPECT_EQ(c->order()->sets[0].square, 34);
  EXPECT_EQ(c->order()->square, 34);
  // The set keeps the height as the texts that were typed, metres then centimetres, so that the
  // fields can be filled again when the set is shown.
  EXPECT_EQ(c->order()->sets[0].h, (std::array<std::string, 2>{"4", "50"}));
}

TEST_F(RentalCalculator, SteppersWalkTheSizesAndAskForARecount) {
  // Starting from empty fields, the first step gives 2 m 40 and the second 4 m 50, which is 2.10 m
  // more. A changed size turns the button into "ОБНОВИТЬ"; tapping it counts and brings back
  // "РАССЧИТАТЬ". The rounding button fills the empty length with 3.
  ASSERT_TRUE(run.script(
      {"open count", "wait 700", R"(tap "--- Высота ---")", "tap @overlay.LayerOrderMath.bPlus_h",
       R"(expect field @hm "2")", R"(expect field @hcm "40")", R"(expect text "ОБНОВИТЬ")",
       "tap @overlay.LayerOrderMath.bPlus_h", R"(expect field @hm "4")", R"(expect field @hcm "50")",
       R"(tap "--- Длина ---")", "tap @overlay.LayerOrderMath.bRound_w", R"(expect field @wm "3")",
       R"(tap "ОБНОВИТЬ")", "wait 100", R"(expect text "РАССЧИТАТЬ")"}));
  EXPECT_EQ(calc()->order()->sets.size(), 1u);
}

TEST_F(RentalCalculator, EmptyMetresRefuseACountAndAPlus) {
  ASSERT_TRUE(run.script({"open count", "wait 700", R"(tap "РАССЧИТАТЬ")", "wait 100",
                          R"(expect notice "Укажите все значения" critic)"}));
  ASSERT_TRUE(sizes("6", "0", "4", "50"));
  // After a good count the length is emptied again. The plus must refuse with the same notice and
  // add nothing, so the order keeps its one set.
  ASSERT_TRUE(
      run.script({R"(tap "РАССЧИТАТЬ")", "wait 100", "clear @wm", "tap @overlay.LayerOrderMath.bAddSet.bg",
                  "wait 100", R"(expect notice "Укажите все значения" critic)"}));
  EXPECT_EQ(calc()->order()->sets.size(), 1u);
}

TEST_F(RentalCalculator, PlusCountsItsOwnSetAndDeleteRemovesIt) {
  ASSERT_TRUE(run.script({"open count", "wait 700"}));
  ASSERT_TRUE(sizes("6", "0", "4", "50"));
  ASSERT_TRUE(run.script({R"(tap "РАССЧИТАТЬ")", "wait 100", "clear @wm", R"(type @wm "3")",
                          "tap @overlay.LayerOrderMath.bAddSet.bg", "wait 600"}));
  auto* c = calc();
  ASSERT_EQ(c->order()->sets.size(), 2u);
  // current() counts from 1 while the vector counts from 0: current 2 is sets[1].
  EXPECT_EQ(c->current(), 2u);
  // A reference into the vector of sets, so it must not be read once the set has been deleted
  // below.
  const auto& second = c->order()->sets[1];
  // Sections are 3 m long: 3 m gives a wCount of 1, 6 m gives 2 and 9 m gives 3. The later checks
  // use wCount to tell which set is left after a delete.
  EXPECT_EQ(second.wCount, 1);
  long long pieces = 0;
  for (const auto& e : second.items) pieces += e.count;
  EXPECT_EQ(c->cards()[1], rental::cardText(second));
  EXPECT_TRUE(testsup::shows(*run.rt, rental::cardText(second)));
  EXPECT_GT(pieces, 0);
  ASSERT_TRUE(run.script({"tap @overlay.LayerOrderMath.bar3.bDel", "wait 600"}));
  ASSERT_EQ(c->order()->sets.size(), 1u);
  EXPECT_EQ(c->current(), 1u);
  // The count of 2 belongs to the 6 m set, so the delete took the current set and not the first
  // one. The slides must shrink together with the sets.
  EXPECT_EQ(c->order()->sets[0].wCount, 2);
  EXPECT_EQ(c->slides().count(), 1);
  EXPECT_TRUE(testsup::shows(*run.rt, rental::cardText(c->order()->sets[0])));
}

TEST_F(RentalCalculator, ThePartsPanelStepsThroughTheSetsAndCountsChangedPieces) {
  ASSERT_TRUE(run.script({"open count", "wait 700"}));
  ASSERT_TRUE(sizes("6", "0", "4", "50"));
  // The three sets are 6 m, 9 m and 3 m long. The differing lengths give the panel different sets
  // to step through.
  ASSERT_TRUE(
      run.script({R"(tap "РАССЧИТАТЬ")", "wait 100", "clear @wm", R"(type @wm "9")",
                  "tap @overlay.LayerOrderMath.bAddSet.bg", "wait 600", "clear @wm", R"(type @wm "3")",
                  "tap @overlay.LayerOrderMath.bAddSet.bg", "wait 600", R"(tap "Смета")", "wait 100"}));
  auto* order = dynamic_cast<rental::LayerOrder*>(run.layer("LayerOrder"));
  ASSERT_NE(order, nullptr);
  // A reference to the order's own sets, so the checks after the count dialog see the changed
  // values without fetching them again.
  const auto& sets = calc()->order()->sets;
  ASSERT_EQ(sets.size(), 3u);
  const std::string partsBefore = order->parts().txt1()->getText();
  ASSERT_TRUE(run.script({"tap @overlay.LayerOrder.parts.bg", "wait 400"}));
  auto* l = dynamic_cast<rental::LayerSetElements*>(run.layer("LayerSetElements"));
  ASSERT_NE(l, nullptr);
  ASSERT_NE(l->sides(), nullptr);
  EXPECT_TRUE(testsup::shows(*run.rt, rental::LayerSetElements::headerText(sets[0])));
  // The arrows are hidden by their alpha: 0 at the end where there is nothing further, 1 where a
  // step is possible.
  EXPECT_EQ(l->sides()->bLeft().alpha, 0);  // nothing before the first set
  ASSERT_TRUE(run.script({"tap @overlay.LayerSetElements.sides.bRight.right_btn", "wait 600",
                          "tap @overlay.LayerSetElements.sides.bRight.right_btn", "wait 600"}));
  EXPECT_EQ(l->current(), 3u);
  EXPECT_EQ(l->sides()->bRight().alpha, 0);  // nor after the last
  EXPECT_EQ(l->sides()->bLeft().alpha, 1);
  EXPECT_TRUE(testsup::shows(*run.rt, rental::LayerSetElements::headerText(sets[2])));
  ASSERT_TRUE(run.script({"tap @overlay.LayerSetElements.sides.bLeft.left_btn", "wait 600",
                          "tap @overlay.LayerSetElements.sides.bLeft.left_btn", "wait 600"}));
  EXPECT_EQ(l->current(), 1u);

  // The first row of set 1 in the count dialog: two steps up and "OK".
  rental::State state(*run.app, *run.app->saver);
  const auto& first = sets[0].items.at(0);
  // Copied as a number, because "first" refers to the live entry and will itself read two higher
  // after the edit.
  const long long before = first.count;
  ASSERT_TRUE(run.script({"tap \"" + rental::elementName(state.LESA(), first.id) + "\"", "wait 100",
                          "tap @overlay.LayerCountEdit.centralGroup.step.bPlus",
                          "tap @overlay.LayerCountEdit.centralGroup.step.bPlus", R"(tap "OK")", "wait 500"}));
  EXPECT_EQ(sets[0].items.at(0).count, before + 2);
  EXPECT_TRUE(testsup::shows(*run.rt, rental::LayerSetElements::headerText(sets[0])));
  // This label is spelled with Cyrillic letters, while the count dialog's "OK" above is in Latin
  // ones. They look alike but are different texts, so copying one over the other makes the tap
  // miss its button.
  ASSERT_TRUE(run.script({R"(tap "ОК")", "wait 500"}));
  EXPECT_EQ(run.layer("LayerSetElements"), nullptr);
  // The number of pieces opens the label's second line. stoll stops at the first character that is
  // no digit, so a second line of "57 эл." gives 57.
  auto pieces = [](const std::string& t) { return std::stoll(t.substr(t.find('\n') + 1)); };
  EXPECT_EQ(pieces(order->parts().txt1()->getText()), pieces(partsBefore) + 2);
}

TEST_F(RentalCalculator, AWholeOrderFromTheCountToTheSave) {
  ASSERT_TRUE(run.script({"open count", "wait 700"}));
  ASSERT_TRUE(sizes("6", "0", "4", "50"));
  ASSERT_TRUE(run.script({R"(tap "РАССЧИТАТЬ")", "wait 100", "clear @wm", R"(type @wm "9")",
                          "tap @overlay.LayerOrderMath.bAddSet.bg", "wait 600"}));
  auto* c = calc();
  ASSERT_EQ(c->order()->sets.size(), 2u);
  EXPECT_EQ(c->slides().count(), 2);
  EXPECT_EQ(c->slides().cur(), 2);
  // A rightward stroke over the slides goes back to the first set and its sizes.
  ASSERT_TRUE(run.script({"drag 200 900 600 900 300", "wait 600", R"(expect field @wm "6")"}));
  EXPECT_EQ(c->current(), 1u);
  EXPECT_EQ(c->slides().cur(), 1);
  // "Х" removes it; the 9 m set is left, in view.
  ASSERT_TRUE(run.script({"tap @overlay.LayerOrderMath.bar3.bDel", "wait 600", R"(expect field @wm "9")"}));
  ASSERT_EQ(c->order()->sets.size(), 1u);
  EXPECT_EQ(c->slides().count(), 1);
  // 9 m in sections of 3 m makes 3, which shows that the set left is the second one.
  EXPECT_EQ(c->order()->sets[0].wCount, 3);
  EXPECT_TRUE(testsup::shows(*run.rt, rental::cardText(c->order()->sets[0])));

  ASSERT_TRUE(run.script({R"(tap "Смета")", "wait 100", R"(type @rub "15")", "clear @days",
                          R"(type @days "5")", R"(tap "Рассчитать")", "wait 100"}));
  auto* order = dynamic_cast<rental::LayerOrder*>(run.layer("LayerOrder"));
  ASSERT_NE(order, nullptr);
  // Reads the label anew at each call, so the same lambda serves before and after the edit.
  auto pieces = [&] {
    const std::string t = order->parts().txt1()->getText();
    return std::stoll(t.substr(t.find('\n') + 1));
  };
  const long long before = pieces();
  // An entry of 4 pieces stepped to 6 in the parts panel.
  auto& items = c->order()->sets[0].items;
  // The iterator is read again after the dialogs, which relies on the count being changed in
  // place, with nothing inserted into or erased from the items meanwhile.
  auto four = std::find_if(items.begin(), items.end(), [](const auto& e) { return e.count == 4; });
  ASSERT_NE(four, items.end());
  rental::State state(*run.app, *run.app->saver);
  ASSERT_TRUE(run.script({"tap @overlay.LayerOrder.parts.bg", "wait 100",
                          "tap \"" + rental::elementName(state.LESA(), four->id) + "\"", "wait 100",
                          "tap @overlay.LayerCountEdit.centralGroup.step.bPlus",
                          "tap @overlay.LayerCountEdit.centralGroup.step.bPlus", R"(tap "OK")", "wait 500",
                          R"(tap "ОК")", "wait 500"}));
  EXPECT_EQ(four->count, 6);
  EXPECT_EQ(pieces(), before + 2);

  // The details: the start on the 28th, 5 days (the end falls in the next month), the status 1 -> 3.
  ASSERT_TRUE(
      run.script({R"(tap "Дополнительно")", "wait 100", "tap @overlay.LayerMoreFields.bStart", "wait 100",
                  R"(tap "28")", "wait 100", "tap @overlay.LayerMoreFields.status.bPlus",
                  "tap @overlay.LayerMoreFields.status.bPlus", R"(expect text "Отгружен частично")",
                  R"(tap "ОК")", "wait 500", R"(tap "СОХРАНИТЬ ЗАКАЗ")", "wait 700", "expect screen lobby"}));
  // From here on the checks use what was written to disk, so they cover the whole way from the
  // layers through the save and back through the parser.
  auto orders = saved();
  ASSERT_EQ(orders.size(), 1u);
  const auto& info = orders[0].info;
  EXPECT_EQ(info.status, 3);
  EXPECT_EQ(info.days, 5);
  ASSERT_TRUE(info.startDate && info.endDate);
  EXPECT_EQ(info.startDate->day, 28);
  // The 28th plus 5 days passes the end of any month: even with 31 days it ends on the 2nd. The
  // month check after this one therefore holds whatever month the run starts in.
  EXPECT_EQ(*info.endDate, nextDate(*info.startDate, 5));
  EXPECT_NE(info.endDate->month, info.startDate->month);
  EXPECT_EQ(orders[0].sets.size(), 1u);
  // The edit in the parts panel has to reach the saved total too, not just the label.
  EXPECT_EQ(orders[0].elementsCount, before + 2);
}

TEST_F(RentalCalculator, TheOrderLayerPricesAndSaves) {
  // A file with other content beside the rentals. The last check of the test compares its text
  // exactly, so a save that touched "orders.json" in any way would fail it.
  ASSERT_TRUE(run.rt->fs.writeAtomic(run.documents("orders.json"), R"({"basket":true})"));
  ASSERT_TRUE(run.script({"open count", "wait 700"}));
  ASSERT_TRUE(sizes("6", "0", "4", "50"));
  ASSERT_TRUE(
      run.script({R"(tap "РАССЧИТАТЬ")", "wait 100", R"(tap "Смета")", "wait 100", R"(type @rub "15")",
                  R"(type @kop "50")", "clear @days", R"(type @days "10")", R"(tap "Рассчитать")", "wait 100",
                  R"(expect text "527,00")", R"(expect text "5270,00 ₽")"}));
  ASSERT_TRUE(run.script({R"(tap "СОХРАНИТЬ ЗАКАЗ")", "wait 700", "expect screen lobby"}));
  auto orders = saved();
  ASSERT_EQ(orders.size(), 1u);
  // Money is held in kopecks: 15 roubles 50 is 1550, times 34 m² is 52700, shown as 527,00. Ten
  // days make 527000, shown as 5270,00 ₽.
  EXPECT_EQ(orders[0].pricePerM2, 1550);
  EXPECT_EQ(orders[0].squareCharge, 52700);
  EXPECT_EQ(orders[0].info.days, 10);
  EXPECT_TRUE(orders[0].date);
  EXPECT_EQ(testsup::readFile(run.documents("orders.json")), R"({"basket":true})");
}

TEST_F(RentalCalculator, ZeroDaysAndRefusedSaves) {
  ASSERT_TRUE(run.script({"open count", "wait 700"}));
  ASSERT_TRUE(sizes("6", "0", "4", "50"));
  // No price has been typed yet, so the save is refused with the notice and the layer stays open
  // for the steps that follow.
  ASSERT_TRUE(
      run.script({R"(tap "РАССЧИТАТЬ")", "wait 100", R"(tap "Смета")", "wait 100", R"(tap "СОХРАНИТЬ ЗАКАЗ")",
                  "wait 100", R"(expect notice "Укажите все значения" critic)"}));
  EXPECT_FALSE(calc()->order()->date);  // a refused save leaves the date alone
  // The days are left as the layer opens them and the kopecks stay empty. The price then counts as
  // 15 roubles even, 1500 kopecks, the sum is zero and the end date equals the start date.
  ASSERT_TRUE(
      run.script({R"(type @rub "15")", R"(tap "Рассчитать")", "wait 100", R"(expect text "0,00 ₽")"}));
  EXPECT_EQ(calc()->order()->info.endDate, calc()->order()->info.startDate);
  EXPECT_EQ(calc()->order()->pricePerM2, 1500);
}

TEST_F(RentalCalculator, ASaveThatCannotWriteStaysOpenToSaveAgain) {
  ASSERT_TRUE(run.script({"open count", "wait 700"}));
  ASSERT_TRUE(sizes("6", "0", "4", "50"));
  ASSERT_TRUE(
      run.script({R"(tap "РАССЧИТАТЬ")", "wait 100", R"(tap "Смета")", "wait 100", R"(type @rub "15")"}));
  // Makes the file system fail before the rename step of a write. It has to be switched off again
  // before the second attempt, which would otherwise be refused in the same way.
  run.rt->fs.failBeforeRenameForTest(true);
  ASSERT_TRUE(run.script({R"(tap "СОХРАНИТЬ ЗАКАЗ")", "wait 700",
                          R"(expect notice "Заказ не сохранён: файл заказов недоступен" critic)"}));
  EXPECT_NE(run.layer("LayerOrder"), nullptr);
  run.rt->fs.failBeforeRenameForTest(false);
  ASSERT_TRUE(run.script({"wait 2500", R"(tap "СОХРАНИТЬ ЗАКАЗ")", "wait 700", "expect screen lobby"}));
  // One order and not two: the failed attempt must leave no entry behind that the second save
  // would add to.
  EXPECT_EQ(saved().size(), 1u);
}

TEST_F(RentalCalculator, ReopenedPricesFillTheFields) {
  struct Case {
    long long p;
    const char *rub, *kop;
  } cases[] = {{1505, "15", "05"}, {1550, "15", "50"}, {1500, "15", "0"}};
  rental::State state(*run.app, *run.app->saver);
  for (const auto& c : cases) {
    auto order = std::make_shared<rental::RentalOrder>(rental::newOrder("x", {1, 3, 2026}));
    order->pricePerM2 = c.p;
    order->square = 34;
    auto& l = openLayer<rental::LayerOrder>(*run.app, state, order, nullptr, nullptr, true);
    ASSERT_TRUE(run.script({std::string("expect field @rub \"") + c.rub + "\"",
                            std::string("expect field @kop \"") + c.kop + "\""}));
    EXPECT_TRUE(l.split().isVisible);
    // Each layer is closed before the next case opens its own, so that @rub and @kop find the
    // fields of the case being checked. The reference must not be used after this.
    l.remove(true, true);
    run.run(100);
  }
}

}  // namespace
}  // namespace app::e2e

namespace app::e2e {
namespace {

TEST(RentalCalculatorLife, AClosingCalculatorGoneWithItsScreenCallsNothing) {
  RentalRun run;
  // The "<" starts the closing, and 100 ms later another screen replaces the one the calculator
  // belongs to. Whatever the closing still had pending must not run against the old screen.
  ASSERT_TRUE(run.script({"wait 3000", "open count", "wait 700", R"(tap "<")", "wait 100", "open stock",
                          "wait 1000", "expect screen stock"}));
  EXPECT_EQ(run.layer("LayerOrderMath"), nullptr);
}

// A kind's count of 1e12 on the largest scaffold the fields take would wrap
// the element total; such an entry is left out where the file is read.
TEST(RentalCalculatorLife, AHugeCountInTheKindsNeverWrapsTheElementTotal) {
  RentalRun run;
  ASSERT_TRUE(run.line("wait 3000"));
  // Starts from the factory table and changes a single count, so the remaining entries still give
  // a normal scaffold and the total below can be checked to be above zero.
  auto kinds = parseJson(
      testsup::readFile(std::filesystem::path(LIVENTA_SOURCE_DIR) / "data/ru/_interface/sections.json"));
  ASSERT_TRUE(kinds && (*kinds)["sectionPlus"]["items"].size() > 0);
  (*kinds)["sectionPlus"]["items"][0]["count"] = 1e12;
  // Written before "open count", so that the calculator works with the changed table.
  ASSERT_TRUE(run.rt->fs.writeAtomic(run.documents("sections.json"), dumpJson(*kinds)));
  ASSERT_TRUE(
      run.script({"open count", "wait 700", R"(tap "--- Высота ---")", R"(type @hm "9999")",
                  R"(type @hcm "99")", R"(tap "--- Длина ---")", R"(type @wm "9999")", R"(type @wcm "99")",
                  R"(tap "РАССЧИТАТЬ")", "wait 100", R"(tap "Смета")", "wait 100"}));
  auto* c = dynamic_cast<rental::LayerOrderMath*>(run.layer("LayerOrderMath"));
  ASSERT_NE(c, nullptr);
  ASSERT_EQ(c->order()->sets.size(), 1u);
  long long pieces = 0;
  // A long long ends near 9.2e18, so ten million blocks of 1e12 pieces would already pass it. A
  // total that wrapped could show up as a negative count, hence the check on each entry before it
  // is added.
  for (const auto& e : c->order()->sets[0].items) {
    EXPECT_GE(e.count, 0) << e.id;
    pieces += e.count;
  }
  EXPECT_GT(pieces, 0);
  int lines = 0;
  for (auto& e : run.events("console"))
    lines += e["line"] == "@ rental: sections.json: 1 entries left out: a negative count, or more than 30000 pieces in a block";
  // Exactly one line: the changed entry is reported, no factory entry is refused along with it,
  // and the report is not repeated.
  EXPECT_EQ(lines, 1);
}

TEST(RentalCalculatorLife, LayersGoneWhileTheirWorkIsPendingLeaveNothingBehind) {
  RentalRun run;
  ASSERT_TRUE(run.line("wait 3000"));
  rental::State state(*run.app, *run.app->saver);
  auto order = std::make_shared<rental::RentalOrder>(rental::newOrder("x", {1, 3, 2026}));
  order->sets.resize(3);
  for (auto& s : order->sets) s.items = {{1, 4, std::nullopt}};
  // Shared by the callbacks of the three layers opened below. Dismissing a layer is not a
  // confirmation, so it has to stay 0.
  int calls = 0;
  // The element lists sliding to the next set.
  auto& sets = openLayer<rental::LayerSetElements>(*run.app, state, order, 1,
                                                   [&](std::shared_ptr<rental::RentalOrder>) { ++calls; });
  // The slide to the second set has just begun when the layer is dismissed on the next line, which
  // leaves its animation pending.
  sets.show(2);
  sets.dismiss();
  // The details with a box lifting over its veil, and with the calendar open.
  auto& lifted =
      openLayer<rental::LayerMoreFields>(*run.app, state, order, [&](rental::RentalOrderInfo&) { ++calls; });
  ASSERT_TRUE(run.line(R"(type "Адрес" "Лесная")"));
  ASSERT_NE(lifted.lifter().bg_triggerClip(), nullptr);
  lifted.dismiss();
  auto& cal =
      openLayer<rental::LayerMoreFields>(*run.app, state, order, [&](rental::RentalOrderInfo&) { ++calls; });
  cal.openCalendar();
  ASSERT_NE(cal.calendar(), nullptr);
  cal.dismiss();
  // Two seconds let any work still waiting come due. The references to the dismissed layers are
  // not used from here on.
  run.run(2000);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(run.layer("LayerSetElements"), nullptr);
  EXPECT_EQ(run.layer("LayerMoreFields"), nullptr);
  EXPECT_EQ(run.rt->stage.overlayLayer().find("bg_triggerClip"), nullptr);
  ASSERT_TRUE(run.line("key back"));  // the calendar's key listener went with it
  run.run(100);
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace app::e2e

namespace app::e2e {
namespace {

TEST(RentalDetails, TheDetailsLayerEditsTheOrdersInfo) {
  RentalRun run;
  ASSERT_TRUE(run.line("wait 3000"));
  rental::State state(*run.app, *run.app->saver);
  // The start is 28 February 2026, a month of 28 days, so 5 days on is 5 March.
  auto order = std::make_shared<rental::RentalOrder>(rental::newOrder("x", {28, 2, 2026}));
  order->info.name = "Склад";
  order->info.days = 5;
  order->info.deliveryPrice = 700;
  bool back = false;
  auto& l = openLayer<rental::LayerMoreFields>(*run.app, state, order,
                                               [&](rental::RentalOrderInfo&) { back = true; });
  ASSERT_TRUE(run.script({R"(expect text "28 Февраля 2026")", R"(expect text "5 Марта 2026")"}));
  // The start picked on the calendar: the 28th of the next month, 5 days on, ends in the month after.
  ASSERT_TRUE(
      run.script({"tap @overlay.LayerMoreFields.bStart", "wait 100", R"(expect no-text "Контактное лицо")"}));
  ASSERT_NE(l.calendar(), nullptr);
  // A leftward stroke turns to the next month. March has 31 days, so the 28th plus 5 is 2 April.
  // Picking a day also closes the calendar.
  ASSERT_TRUE(run.script({"drag 600 1300 100 1300 200", "wait 1000", R"(tap "28")", "wait 100",
                          R"(expect text "28 Марта 2026")", R"(expect text "2 Апреля 2026")"}));
  EXPECT_EQ(l.calendar(), nullptr);
  EXPECT_EQ(order->info.startDate, (DateTriple{28, 3, 2026}));
  // The back key closes the calendar without a date: the column comes back, the dates stay.
  ASSERT_TRUE(run.script({"tap @overlay.LayerMoreFields.bStart", "wait 100", "key back", "wait 100",
                          R"(expect text "Контактное лицо")", R"(expect text "28 Марта 2026")"}));
  EXPECT_EQ(l.calendar(), nullptr);
  EXPECT_EQ(order->info.endDate, (DateTriple{2, 4, 2026}));
  // A box typed in is lifted over a veil that hides the rest; a tap on the veil brings all back.
  ASSERT_TRUE(run.script({R"(clear "Название")", "tap 400 1000", "wait 200", R"(clear "Стоимость доставки")",
                          "tap 400 1000", "wait 200", R"(type "Адрес" "Лесная, 5")", "wait 300",
                          R"(expect no-text "Потенциальный заказ")"}));
  ASSERT_NE(l.lifter().targ(), nullptr);
  // The lifted box comes to rest at y 50, wherever it stood in the column.
  EXPECT_DOUBLE_EQ(l.lifter().targ()->y, 50);
  ASSERT_TRUE(run.script({"tap 400 1000", "wait 200", R"(expect text "Потенциальный заказ")"}));
  EXPECT_EQ(l.lifter().targ(), nullptr);
  ASSERT_TRUE(
      run.script({"tap @overlay.LayerMoreFields.status.bPlus", "tap @overlay.LayerMoreFields.status.bPlus",
                  R"(expect text "Отгружен частично")"}));
  EXPECT_EQ(order->info.status, 3);  // each step at once
  // Dates and status were already in the order before this tap; the texts are checked after it,
  // together with the callback.
  ASSERT_TRUE(run.script({R"(tap "ОК")", "wait 500"}));
  EXPECT_TRUE(back);
  EXPECT_EQ(order->info.name, "Склад");       // an emptied box keeps the earlier text
  EXPECT_EQ(order->info.deliveryPrice, 700);  // an empty box leaves the price as it was
  EXPECT_EQ(order->info.address, "Лесная, 5");
  EXPECT_EQ(order->info.status, 3);
}

TEST(RentalDetails, DeliveryPriceAsANumberOrNone) {
  RentalRun run;
  ASSERT_TRUE(run.line("wait 3000"));
  rental::State state(*run.app, *run.app->saver);
  // The price is kept as a number when the text is one, and as an empty text when it is not, as
  // with "+-". The layer gets no callback here, so "ОК" also has to work without one.
  for (auto [typed, stored] : {std::pair<const char*, Value>{"1500", 1500}, {"+-", ""}}) {
    auto order = std::make_shared<rental::RentalOrder>(rental::newOrder("x", {1, 3, 2026}));
    openLayer<rental::LayerMoreFields>(*run.app, state, order, nullptr);
    ASSERT_TRUE(run.script({std::string("type \"Стоимость доставки\" \"") + typed + "\"", "tap 400 1000",
                            "wait 200", R"(tap "ОК")", "wait 500"}));
    EXPECT_EQ(order->info.deliveryPrice, stored) << typed;
    // The key is written even for the empty text, so a price that was removed still has its place
    // in the file.
    EXPECT_TRUE(order->toJson()["info"].contains("deliveryPrice"));
  }
}

}  // namespace
}  // namespace app::e2e
