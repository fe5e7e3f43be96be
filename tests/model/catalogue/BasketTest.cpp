/*
 * Fills a basket inside a running app and checks what comes out of it. Lines made by add() are the
 * single source for the table, the total and the HTML. save() writes the basket's date to the
 * settings database and the lines to basket.json, and load() reads that file back. Goods are
 * addressed by id, and one id may stand on several lines, so the tests pin down which of them a
 * change touches.
 */
#include <gtest/gtest.h>

#include "controller/db/Settings.h"
#include "main/Encoding.h"
#include "model/catalogue/Basket.h"
#include "tests/model/catalogue/CatalogueRun.h"

namespace app::test {
namespace {

// The basket is built from run.app, so run must be declared before it; it is then also destroyed
// after it. The fixed date lets the save test expect an exact text.
struct BasketTest : ::testing::Test {
  CatalogueRun run;
  Basket orders{*run.app, run.app->dbs.get(), DateTriple{5, 3, 2026}};
};

TEST_F(BasketTest, SameGoodTwiceGivesTwoLinesAndDelRemovesTheFirst) {
  orders.add("rec11", "Борщ", {"rec11.jpg"}, "250", 1, 1);
  orders.add("rec11", "Борщ", {"rec11.jpg"}, "250", 3, 1);
  ASSERT_EQ(orders.records.size(), 2u);
  EXPECT_EQ(orders.getTotal(), 1000);
  // A count change reaches every line of the good: the counts were 1 and 3, and both become 2.
  // del() below takes away only the first match.
  orders.updateCount("rec11", 2);
  EXPECT_EQ(orders.records[0]->count, 2);
  EXPECT_EQ(orders.records[1]->count, 2);
  auto second = orders.records[1];
  orders.del("rec11");
  ASSERT_EQ(orders.records.size(), 1u);
  EXPECT_EQ(orders.records[0], second);
  // Unknown ids are ignored by both calls, and getOrder answers null for them.
  orders.del("unknown");
  orders.updateCount("unknown", 9);
  EXPECT_EQ(orders.records.size(), 1u);
  EXPECT_EQ(orders.getOrder("unknown"), nullptr);
  EXPECT_EQ(orders.getOrder("rec11"), second);
}

// The price is a Value because it may come as text or as a number.
struct SumCase {
  Value price;
  int count;
  std::string text;
  double sum;
};

class BasketSums : public ::testing::TestWithParam<SumCase> {};

TEST_P(BasketSums, LineTextAndSum) {
  CatalogueRun run;
  Basket orders(*run.app, run.app->dbs.get());
  orders.add("g", "Цезарь", {"c.jpg"}, GetParam().price, GetParam().count, 12);
  auto table = orders.getTable();
  ASSERT_EQ(table.size(), 1u);
  EXPECT_EQ(table[0].first, GetParam().text);
  EXPECT_EQ(table[0].second, GetParam().sum);
  EXPECT_EQ(orders.getTotal(), GetParam().sum);
}

// Price text is parsed as a decimal, so "99.5" times 2 gives 199. Text that is no number counts as
// 0, and the line still shows in the table.
INSTANTIATE_TEST_SUITE_P(Prices, BasketSums,
                         ::testing::Values(SumCase{"250", 2, "Цезарь, 2 250гр", 500},
                                           SumCase{150, 5, "Цезарь, 5 250гр", 750},
                                           SumCase{"99.5", 2, "Цезарь, 2 250гр", 199},
                                           SumCase{"дорого", 3, "Цезарь, 3 250гр", 0}));

TEST_F(BasketTest, EmptyBasket) {
  EXPECT_TRUE(orders.getTable().empty());
  EXPECT_EQ(orders.getTotal(), 0);
  std::string h = orders.getHTML();
  EXPECT_NE(
      h.find("<td bgcolor='#a5fea5'>0&nbsp;тов.&nbsp;поз.</td><td bgcolor='#a5fea5' width='1'>0&nbsp;ед.</td>"
             "<td bgcolor='#a5fea5' width='100'><b>0&nbsp;руб.</b>"),
      std::string::npos)
      << h;
  // Saving an empty basket still writes a file, holding an empty array, so it differs from a
  // basket that was never saved.
  orders.save();
  EXPECT_EQ(parseJson(*run.document("basket.json")), Value::array());
}

TEST_F(BasketTest, HtmlByteForByte) {
  // A fixed address keeps the picture links independent of the test server, whose own address the
  // run has set.
  run.app->settings.baseUrl = "https://shop.example/";
  orders.add("rec11", "Борщ", {"rec11.jpg"}, "250", 2, 1);
  orders.add("b", "Хлеб", {"data/img/recs/blank.png"}, 30, 1, 2);
  // The contact address and site come from the same settings the basket runs with, so the expected
  // text follows them.
  auto words = CatalogueSettings::fromSettings(run.app->settings.raw);
  // The last row counts lines and pieces separately: 2 positions, 2 + 1 = 3 pieces and 500 + 30 =
  // 530. The unit code given to add() picks the word after the count, 1 for "шт." and 2 for "пак".
  const std::string expected =
      "<table width='100%' border='0' cellpadding='10' cellspacing='2'>"
      "<tr><td bgcolor='#d0cece' width='1'>Фото</td><td bgcolor='#d0cece'>Товар</td><td bgcolor='#d0cece' "
      "width='1'>Кол-во</td><td bgcolor='#d0cece' width='100'>Цена</td></tr>"
      "<tr><td width='1' bgcolor='#eeeeee'><img src='https://shop.example//upload/rec11.jpg' width='200' "
      "height='200'></td><td valign='top' bgcolor='#eeeeee'><b>Борщ</b></td><td width='1' valign='top' "
      "bgcolor='#eeeeee'>2 шт.</td><td width='100' valign='top' bgcolor='#eeeeee'>500&nbsp;руб.</td></tr>"
      "<tr><td width='1' bgcolor='#eeeeee'><img src='https://shop.example//upload/data/img/recs/blank.png' "
      "width='200' height='200'></td><td valign='top' bgcolor='#eeeeee'><b>Хлеб</b></td><td width='1' "
      "valign='top' "
      "bgcolor='#eeeeee'>1 пак</td><td width='100' valign='top' bgcolor='#eeeeee'>30&nbsp;руб.</td></tr>"
      "<tr><td bgcolor='#a5fea5' width='1'><b>Итого:</b></td><td "
      "bgcolor='#a5fea5'>2&nbsp;тов.&nbsp;поз.</td><td "
      "bgcolor='#a5fea5' width='1'>3&nbsp;ед.</td><td bgcolor='#a5fea5' "
      "width='100'><b>530&nbsp;руб.</b></td></tr>"
      "</table><br><br>Сообщение отправлено из мобильного приложения.<br>По всем вопросам - "
      "<a href='mailto:" +
      words.basketContactMail + "?subject=Мобильное Приложение'>почта</a>, <a href='" +
      words.basketContactSite + "'>сайт</a>.";
  EXPECT_EQ(orders.getHTML(), expected);
}

// Attributes in this HTML are in single quotes, so an unescaped apostrophe in a picture name would
// end src early. The quote at the end of the second search text is the real closing one.
TEST_F(BasketTest, HtmlEscapesNamesAndPictures) {
  orders.add("x", "<b>Суп & салат</b>", {"a'b.jpg"}, 100, 1, 1);
  std::string h = orders.getHTML();
  EXPECT_NE(h.find("<b>&lt;b&gt;Суп &amp; салат&lt;/b&gt;</b>"), std::string::npos) << h;
  EXPECT_NE(h.find("upload/a&#39;b.jpg'"), std::string::npos) << h;
  EXPECT_EQ(h.find("<b>Суп"), std::string::npos);
}

TEST_F(BasketTest, SaveWritesTheDayAndTheBasketFileAndLeavesBookingsAlone) {
  run.putDocument("orders.json", R"({"5_3_2026":[{"room":"Зал"}]})");
  orders.add("rec11", "Борщ", {"rec11.jpg"}, "250", 2, 1);
  orders.save();
  // Reads the date through a separate Settings object on the same databases, so the value must
  // have been stored there and not just kept in the basket.
  db::Settings settings(run.rt->fs, *run.app->dbs, run.rt->trace);
  EXPECT_EQ(settings.get("date"), "5 Марта 2026");
  auto saved = parseJson(*run.document("basket.json"));
  ASSERT_TRUE(saved);
  EXPECT_EQ(*saved, Value::array({Value::array({"Борщ, 2 шт.", 500})}));
  // JSON comparison treats 500 and 500.0 as equal, so only the raw text can show that a whole sum
  // is written without a fraction.
  EXPECT_EQ(run.document("basket.json")->find("500.0"), std::string::npos);
  EXPECT_EQ(*run.document("orders.json"), R"({"5_3_2026":[{"room":"Зал"}]})");
  EXPECT_EQ(orders.load(), *saved);
  // The basket keeps its lines after saving.
  EXPECT_EQ(orders.records.size(), 1u);
}

TEST(BasketDate, MonthNames) {
  // Months count from 1, and the day gets no leading zero.
  EXPECT_EQ(Basket::dateText({5, 3, 2026}), "5 Марта 2026");
  EXPECT_EQ(Basket::dateText({31, 12, 2025}), "31 Декабря 2025");
  EXPECT_EQ(Basket::dateText({1, 1, 2027}), "1 Января 2027");
}

TEST(BasketLoad, NothingWithoutAFile) {
  CatalogueRun run;
  Basket orders(*run.app, run.app->dbs.get());
  EXPECT_FALSE(orders.load());
}

TEST(HtmlEscape, EveryMarkupCharacter) {
  // Each character is replaced once: the & that starts "&lt;" must not become "&amp;" in turn.
  // Letters outside ASCII pass through unchanged.
  EXPECT_EQ(htmlEscape("a&b<c>d\"e'f ж"), "a&amp;b&lt;c&gt;d&quot;e&#39;f ж");
}

}  // namespace
}  // namespace app::test
