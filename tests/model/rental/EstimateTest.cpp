/*
 * Checks the texts made from a rental estimate, namely its header lines and HTML body, then its
 * JSON round trip and the filter for phone numbers.
 */
#include <gtest/gtest.h>

#include "model/rental/Estimate.h"

namespace app::rental {
namespace {

const Lesa kLesa{{1, "Рама", 45}, {2, "A<b>&", "12.5"}};

RentalEstimate fixture() {
  RentalEstimate e;
  e.days = 10;
  e.price = 500;
  e.userPrice = 500;
  e.items = {{1, 4, {}}, {2, 10, {}}};
  e.wCount = 2;
  e.hCount = 3;
  e.element = 14;
  recount(e);
  return e;
}

TEST(Estimate, HeaderFollowsTheUserTotal) {
  auto e = fixture();
  EXPECT_EQ(estimateHeader(e), "10д, 5000 ₽");
  EXPECT_EQ(estimateSubHeader(e), "2 стак, 14 дет.");
  e.userPrice = 4500;
  // The first header shows 10 days times 500. A changed userPrice is printed as it stands, not
  // multiplied by the days, and the recount below must leave it alone while it brings the count to
  // 6 + 10 = 16.
  EXPECT_EQ(estimateHeader(e), "10д, 4500 ₽");
  e.items[0].count = 6;
  recount(e);
  EXPECT_EQ(estimateHeader(e), "10д, 4500 ₽");
  EXPECT_EQ(e.count, 16);
}

TEST(Estimate, HtmlBodyInTheOrderOfItems) {
  RentalEstimate e = fixture();
  // Equal ids stay two rows here, with no merging. There is no recount after the change, so the
  // text still says 14 although the rows add up to 6.
  e.items = {{1, 4, {}}, {1, 2, {}}};
  EXPECT_EQ(
      estimateHtml(e, "Лесная, 5", kLesa),
      "<h2>Смета по аренде лесов</h2>Объект: Лесная, 5<br>Секции: 2x3, Деталей: 14<br>Количество дней: 10"
      "<br><b>Итого: 5000 руб.</b><br><br>"
      "<table border='1' cellpadding='5' cellspacing='0'><tr>"
      "<td bgcolor='#cccccc' align='center' valign='middle'>Деталь</td>"
      "<td bgcolor='#cccccc' align='center' valign='middle'>Стоимость</td>"
      "<td bgcolor='#cccccc' align='center' valign='middle'>Количество</td></tr>"
      "<tr><td>Рама</td><td>45</td><td>4</td></tr>"
      "<tr><td>Рама</td><td>45</td><td>2</td></tr></table>");
}

TEST(Estimate, EveryTextIsEscapedAndTheTotalIsTheUsers) {
  auto e = fixture();
  e.userPrice = 4500;
  const auto h = estimateHtml(e, "ул. \"Лесная\" & 'Дом' <5>", kLesa);
  EXPECT_NE(h.find("Объект: ул. &quot;Лесная&quot; &amp; &#39;Дом&#39; &lt;5&gt;<br>"), std::string::npos);
  EXPECT_NE(h.find("<tr><td>A&lt;b&gt;&amp;</td><td>12.5</td><td>10</td></tr>"), std::string::npos);
  EXPECT_NE(h.find("<b>Итого: 4500 руб.</b>"), std::string::npos);
}

TEST(Estimate, RoundTripAndDialableCharacters) {
  auto e = fixture();
  e.info = {"Иван", "Лесная, 5", "a@b.ru", "+7 (900) 123-45-67", Value::object()};
  Value j = e.toJson();
  // Compared as JSON, so a field lost on the way in would show up as a difference.
  EXPECT_EQ(RentalEstimate::fromJson(j).toJson(), j);
  EXPECT_FALSE(RentalOrder::isOrder(j));
  // Digits, "+", "*" and "#" are kept and the rest is dropped, so a text without them gives an
  // empty string.
  EXPECT_EQ(dialable("+7 (900) 123-45-67"), "+79001234567");
  EXPECT_EQ(dialable("*100# звонок"), "*100#");
  EXPECT_EQ(dialable("нет"), "");
}

}  // namespace
}  // namespace app::rental
