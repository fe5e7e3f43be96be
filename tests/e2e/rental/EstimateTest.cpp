// The older order layers of an estimate: days and totals, the contact card,
// the mail and the call, and the save beside the orders.
#include <gtest/gtest.h>

#include "tests/support/LayoutShot.h"

#include "model/rental/State.h"
#include "model/rental/RentalStore.h"
#include "tests/e2e/rental/RentalRun.h"
#include "tests/support/Files.h"
#include "tests/support/RunQueries.h"
#include "view/screens/rental/LayerOrderEdit.h"

namespace app::e2e {
namespace {

// Shots of the layers no screen or demo reaches, to be looked at.
void shot(RentalRun& run, const std::string& name) {
  auto d = std::filesystem::path(LIVENTA_BINARY_DIR) / "shots" / "rental";
  std::filesystem::create_directories(d);
  EXPECT_TRUE(run.rt->writeShot(d / (name + ".png")));
  EXPECT_TRUE(testsup::layoutClean(*run.rt, name));
}

class RentalEstimateLayers : public ::testing::Test {
 protected:
  RentalRun run;
  std::unique_ptr<rental::State> state;
  std::shared_ptr<rental::RentalEstimate> est = std::make_shared<rental::RentalEstimate>();
  void SetUp() override {
    // Over a screen without fields of its own (the lobby's would float above).
    ASSERT_TRUE(run.script({"wait 3000", "open stock", "wait 700"}));
    state = std::make_unique<rental::State>(*run.app, *run.app->saver);
    est->days = 10;
    est->price = 500;
    est->userPrice = 500;
    est->items = {{1, 4, std::nullopt}, {3, 2, std::nullopt}};
    est->info.email = "client@example.ru";
    est->info.address = "Лесная, 5";
    openLayer<rental::LayerOrderEdit>(*run.app, *state, est, 1.0, "white", nullptr);
  }
};

TEST_F(RentalEstimateLayers, HeaderTotalsAndTheUsersOwnTotal) {
  ASSERT_TRUE(run.script({R"(expect text "10д, 5000 ₽")", R"(expect text "2 стак, 6 дет.")"}));
  shot(run, "estimate-edit");
  ASSERT_TRUE(run.script({R"(tap "10д, 5000 ₽")", "wait 100"}));
  ASSERT_TRUE(run.script({R"(clear @dayRent)", R"(type @dayRent "450")", R"(clear @days)",
                          R"(type @days "12")", R"(tap "Рассчитать")", R"(expect field @total "5400")"}));
  shot(run, "estimate-price");
  ASSERT_TRUE(run.script({R"(clear @total)", R"(type @total "4500")", R"(clear @days)", R"(type @days "10")",
                          R"(tap "OK")", "wait 100", R"(expect text "10д, 4500 ₽")"}));
  // A count changed in the count dialog: the pieces follow, the user's total stays.
  ASSERT_TRUE(run.script({"tap \"" + rental::elementName(state->LESA(), 1) + "\"", "wait 100",
                          "tap @overlay.LayerCountEdit.centralGroup.step.bPlus", R"(tap "OK")", "wait 500",
                          R"(expect text "10д, 4500 ₽")", R"(expect text "2 стак, 7 дет.")"}));
  EXPECT_EQ(est->items[0].count, 5);
  EXPECT_EQ(est->items[1].count, 2);
  // An empty days field keeps the days; an empty total means no total of the user's.
  ASSERT_TRUE(run.script({R"(tap "10д, 4500 ₽")", "wait 100", "clear @days", "clear @total", R"(tap "OK")",
                          "wait 100", R"(expect text "10д, 5000 ₽")"}));
}

TEST_F(RentalEstimateLayers, SavingAddsTheEstimateBesideTheOrdersAndOpensOrders) {
  auto order = rental::newOrder("orderbeforeestim", {5, 3, 2025});
  order.info.name = "Склад";
  order.sets.resize(1);
  ASSERT_TRUE(
      run.rt->fs.writeAtomic(run.documents("rentals.json"), dumpJson(Value::array({order.toJson()}), 2)));
  ASSERT_TRUE(run.script({R"(tap "CОХРАНИТЬ ЗАКАЗ")", "wait 700", "expect screen orders",
                          R"(expect text "Склад ~\nПотенциальный заказ\nСоздан 5 марта 2025")"}));
  auto entries = rental::parseRentals(testsup::readFile(run.documents("rentals.json")));
  ASSERT_TRUE(entries);
  ASSERT_EQ(entries->size(), 2u);
  EXPECT_EQ((*entries)[1]["price"], 500);
  EXPECT_TRUE((*entries)[1].contains("date"));
  ASSERT_EQ(rental::ordersOf(*entries).size(), 1u);  // the order is kept, the estimate is no order
  EXPECT_EQ(rental::ordersOf(*entries)[0].id, "orderbeforeestim");
}

TEST_F(RentalEstimateLayers, ContactCardMailAndCall) {
  auto* edit = dynamic_cast<rental::LayerOrderEdit*>(run.layer("LayerOrderEdit"));
  ASSERT_NE(edit, nullptr);
  edit->showInfo();
  ASSERT_TRUE(run.script({R"(tap "ИНФО")", "wait 100", R"(expect text "+7")", R"(expect text "Лесная, 5")"}));
  shot(run, "estimate-info");
  ASSERT_TRUE(run.script({R"(tap "email")"}));
  auto mails = run.events("mail");
  ASSERT_EQ(mails.size(), 1u);
  EXPECT_NE(mails[0].dump().find("client@example.ru"), std::string::npos);
  EXPECT_NE(mails[0].dump().find("Расчет аренды лесов"), std::string::npos);
  ASSERT_TRUE(run.script({"clear @phone", R"(type @phone "+7 (900) 123-45-67")", R"(tap "позвонить")",
                          R"(expect url "tel:+79001234567")"}));
  ASSERT_TRUE(run.script({R"(tap "<")", "wait 500"}));
  EXPECT_EQ(est->info.phone, "+7 (900) 123-45-67");
}

}  // namespace
}  // namespace app::e2e
