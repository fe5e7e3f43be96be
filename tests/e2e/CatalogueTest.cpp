// The restaurant catalogue's screens against the loopback catalogue server.
#include <gtest/gtest.h>

#include "model/catalogue/JsonData.h"
#include "model/catalogue/Basket.h"
#include "tests/e2e/CatalogueRun.h"
#include "view/screens/catalogue/DataBrowser.h"
#include "view/ui/button/Button.h"
#include "view/ui/cont/ScrollBox.h"
#include "view/ui/text/Text.h"

namespace app::e2e {
namespace {

TEST(CatalogueScreens, CustomerSeesFivePlatesInRowsOfTwoTwoAndOne) {
  CatalogueRun run;
  ASSERT_TRUE(run.script({"open catalog", "wait 1500", "expect screen catalog"}));
  auto* b = run.browser();
  ASSERT_TRUE(b);
  auto* plates = dynamic_cast<eng::Group*>(b->scrollBox()->content().find("plates"));
  ASSERT_TRUE(plates);
  std::vector<std::pair<double, double>> at;
  for (const char* id : {"rec1", "rec2", "rec3", "rec4", "rec5"}) {
    auto* p = plates->find(id);
    ASSERT_TRUE(p) << id;
    at.emplace_back(p->x, p->y);
  }
  // Plates are squares of half the content width. With a width of 720, for example, a side is 360,
  // so the fourth plate stands at (360, 360) and the fifth alone in the third row at (0, 720).
  const double side = run.rt->stage.contentWidth() / 2;
  EXPECT_EQ(at, (std::vector<std::pair<double, double>>{
                    {0, 0}, {side, 0}, {0, side}, {side, side}, {0, 2 * side}}));
  // One soup is hidden and must not appear for a customer; the administrator's test below expects
  // the same name to be visible.
  ASSERT_TRUE(run.script({"expect text \"PIZZA\"", "tap \"Супы\"", "wait 1200", "expect text \"Борщ\"",
                          "expect no-text \"Уха\"", "expect text \"шт. • 250 ₽\""}));
  EXPECT_EQ(b->getLevel(), 2);
  // The bar's back goes up one level at a time: from the soups to the sections, from the pizzas to
  // the sections, and from there out to the lobby.
  ASSERT_TRUE(run.script({"tap @bottomBar.back", "wait 1200", "tap \"PIZZA\"", "wait 1200",
                          "expect text \"PIZZA MARGHERITA\"", "tap @bottomBar.back", "wait 1200",
                          "tap @bottomBar.back", "wait 800", "expect screen lobby"}));
}

TEST(CatalogueScreens, BackBeforeTheCatalogueLoadsOpensLobby) {
  CatalogueRun run;
  // Switched off before the screen opens, so the first load fails. With no local copy either, no
  // browser is made.
  run.rt->http.setNetworkOn(false);
  ASSERT_TRUE(run.script({"open catalog", "wait 800", "expect screen catalog"}));
  EXPECT_FALSE(run.browser());
  auto veils = testsup::traced(*run.rt, "veil", "name");
  EXPECT_NE(std::find(veils.begin(), veils.end(), "welcomeScreen"), veils.end());
  // The first-run veil covers the bar; its back works as the bar's would.
  auto* s = dynamic_cast<screens::CatalogueScreen*>(run.rt->scenes.current());
  s->back_action();
  run.run(800);
  EXPECT_EQ(run.consoleCount("СБОЙ НА СЕРВЕРЕ"), 1);
  EXPECT_EQ(run.screen(), "lobby");
}

TEST(CatalogueScreens, OfflineFirstRunWaitsForTheNetwork) {
  CatalogueRun run;
  run.rt->http.setNetworkOn(false);
  ASSERT_TRUE(run.script({"open catalog", "wait 800"}));
  EXPECT_FALSE(run.browser());
  // Nothing is tapped after the network returns: the screen has to try again by itself, and the
  // longer wait gives it time for that.
  ASSERT_TRUE(run.script({"net on", "wait 3000", "expect text \"Салаты\""}));
  EXPECT_TRUE(run.browser());
}

TEST(CatalogueScreens, OfflineWithALocalCopyShowsAtOnce) {
  CatalogueRun run;
  // This file in documents is the local copy, written before the screen opens. Its section is not
  // one of the server's, so seeing its name proves where the data came from.
  ASSERT_TRUE(run.rt->fs.writeAtomic(
      run.documents("config.json"),
      R"({"content":[{"id":"r1","name":"Десерты","icon":["x.jpg"],"isActive":"1","content":[]}]})"));
  run.rt->http.setNetworkOn(false);
  ASSERT_TRUE(run.script({"open catalog", "wait 1200", "expect text \"Десерты\""}));
  auto veils = testsup::traced(*run.rt, "veil", "name");
  // The first-run veil is for a start with nothing to show. With a local copy it must not have
  // appeared at all, which the trace tells even after the fact.
  EXPECT_EQ(std::find(veils.begin(), veils.end(), "welcomeScreen"), veils.end());
}

TEST(CatalogueScreens, PizzaHasItsHeader) {
  CatalogueRun run;
  ASSERT_TRUE(run.script({"open pizza", "wait 1500", "expect screen pizza", "expect text \"Наш каталог\"",
                          "expect text \"Салаты\""}));
}

TEST(CatalogueScreens, AdminPlusMakesHiddenEntriesOnTheServer) {
  CatalogueRun run(true);
  ASSERT_TRUE(
      run.script({"open catalog", "wait 1500", "expect text \"Супы\"", "tap @mainRow.plus", "wait 1000",
                  "tap @overlay.CategoryInfo.naviBar.back", "wait 1000"}));
  auto cat = run.shop.catalogue();
  ASSERT_EQ(cat["content"].size(), 6u);
  // The five sections come first, so index 5 is the new one. It must have an empty "content" array
  // from the start, because goods are added into it.
  auto& added = cat["content"][5];
  EXPECT_EQ(added["isActive"], "0");
  EXPECT_EQ(added["icon"], nlohmann::ordered_json::array({"data/img/recs/blank.png"}));
  EXPECT_EQ(added["content"], nlohmann::ordered_json::array());
  ASSERT_TRUE(
      run.script({"tap \"Супы\"", "wait 1200", "expect text \"Уха\"", "tap @sectionRow.plus", "wait 1000"}));
  cat = run.shop.catalogue();
  // The first section already holds three goods, the hidden one among them, which puts the new
  // good at index 3. Its price and unit are numbers here, not texts.
  auto& good = cat["content"][0]["content"][3];
  EXPECT_EQ(good["isActive"], "0");
  EXPECT_EQ(good["price"], 0);
  EXPECT_EQ(good["item"], 1);
  // Looks at the latest upload only, the one that stored the new good.
  EXPECT_EQ(run.shop.calls("uploadFile").back().role, "editor");
}

TEST(CatalogueScreens, AddingAnEntryScrollsTheListToItsEnd) {
  for (int level : {1, 2}) {
    SCOPED_TRACE(level);
    CatalogueRun run(true);
    // Twelve sections, the first with twelve goods: both lists are longer than the screen.
    auto cat = nlohmann::ordered_json::object();
    cat["content"] = nlohmann::ordered_json::array();
    for (int i = 1; i <= 12; ++i) {
      const std::string n = std::to_string(i);
      auto section = CatalogueRun::entry("s" + n, "Раздел " + n, "blank.png", false);
      // The condition on i fills the first section alone; the other eleven stay empty, which is
      // enough for the list of sections.
      for (int k = 1; i == 1 && k <= 12; ++k)
        section["content"].push_back(
            CatalogueRun::entry("g" + std::to_string(k), "Товар " + std::to_string(k), "blank.png", true));
      cat["content"].push_back(section);
    }
    run.shop.setCatalogue(cat.dump());
    ASSERT_TRUE(run.script({"open catalog", "wait 1500", "expect text \"Раздел 1\""}));
    if (level == 2) ASSERT_TRUE(run.script({"tap \"Раздел 1\"", "wait 1200", "expect text \"Товар 1\""}));
    // Each level has its own row with a plus, and the list to be scrolled is the one on that
    // level.
    ASSERT_TRUE(run.line(level == 1 ? "tap @mainRow.plus" : "tap @sectionRow.plus"));
    run.run(1000);
    auto* box = run.browser()->scrollBox();
    // The end position below makes sense only for a list longer than its box. If all entries
    // fitted, the list would have nowhere to scroll.
    ASSERT_GT(box->lastY, box->boxH);
    // Positions are negative when scrolled down. A list 1500 long in a box of 1000 ends at -(1500
    // - 1000) = -500, and one unit of difference is allowed.
    EXPECT_NEAR(box->getPosition(), -(box->lastY - box->boxH), 1);
  }
}

// Enough sections for the plates to scroll; the first is empty, the second
// holds only a hidden good.
std::string browserCatalogue() {
  auto section = [](const std::string& id, const std::string& name, nlohmann::ordered_json goods) {
    return nlohmann::ordered_json{
        {"id", id}, {"name", name}, {"icon", {"rec1.jpg"}}, {"isActive", "1"}, {"content", std::move(goods)}};
  };
  auto good = [](const std::string& id, const std::string& active) {
    return nlohmann::ordered_json{{"id", id},   {"name", "Блюдо " + id}, {"icon", {"rec11.jpg"}}, {"isActive", active},
                                  {"price", "100"}, {"item", 1}};
  };
  // Ten sections in all: the empty one, the one with a hidden good and eight with one shown good
  // each. In rows of two they make five rows of plates.
  nlohmann::ordered_json c = {{"content", nlohmann::ordered_json::array()}};
  c["content"].push_back(section("e1", "Пусто", nlohmann::ordered_json::array()));
  c["content"].push_back(section("h1", "Скрыто", {good("h11", "0")}));
  for (int i = 1; i <= 8; ++i)
    c["content"].push_back(section("s" + std::to_string(i), "Раздел " + std::to_string(i), {good("g" + std::to_string(i), "1")}));
  return c.dump();
}

// Null when the screen for an empty section is not shown, and also when it lacks the named line.
// The test below relies on the second case: customers get the screen without the hint.
Text* noRecsLine(DataBrowser& b, const char* name) {
  auto* g = dynamic_cast<eng::Group*>(b.find("noRecsScreen"));
  return g ? dynamic_cast<Text*>(g->find(name)) : nullptr;
}

TEST(CatalogueBrowser, AnEmptySectionSaysSoAndAHiddenOneShowsNothingToCustomers) {
  for (bool admin : {false, true}) {
    SCOPED_TRACE(admin ? "admin" : "customer");
    CatalogueRun run(admin);
    run.shop.setCatalogue(browserCatalogue());
    ASSERT_TRUE(run.script({"open catalog", "wait 1500", "tap \"Пусто\"", "wait 1200"}));
    auto* b = run.browser();
    ASSERT_TRUE(b);
    ASSERT_EQ(b->getLevel(), 2);
    auto* say = noRecsLine(*b, "txt");
    ASSERT_TRUE(say);
    EXPECT_EQ(say->getText(), "Раздел\nпока пуст");
    auto* hint = noRecsLine(*b, "txt2");
    // The hint speaks of the plus button, so only the administrator sees it, while the first line
    // is the same for both.
    EXPECT_EQ(hint != nullptr, admin);
    if (hint) EXPECT_EQ(hint->getText(), "Нажмите плюсик\nчтобы добавить запись");
    // The two modes leave a section through different buttons: the administrator through the
    // section's row, the customer through the bottom bar.
    ASSERT_TRUE(run.script({admin ? "tap @sectionRow.back" : "tap @bottomBar.back", "wait 1200"}));
    EXPECT_FALSE(b->find("noRecsScreen")) << "the sections' list removes it";
    ASSERT_TRUE(run.script({"tap \"Скрыто\"", "wait 1200"}));
    EXPECT_FALSE(b->find("noRecsScreen")) << "a hidden good is still an entry";
    auto* row = dynamic_cast<eng::Group*>(b->scrollBox()->getById("h11"));
    // A customer gets neither the hidden row nor the message about an empty section, because that
    // message depends on the entries the section holds and not on the rows drawn.
    EXPECT_EQ(row != nullptr, admin);
    if (row) {
      ASSERT_TRUE(row->find("cont"));
      EXPECT_DOUBLE_EQ(row->find("cont")->alpha, 0.3) << "hidden rows are dimmed";
    }
  }
}

TEST(CatalogueBrowser, BackToTheSectionsKeepsTheScrollPosition) {
  CatalogueRun run;
  run.shop.setCatalogue(browserCatalogue());
  // The drag runs upwards, from 1000 to 500, and the wait lets the list come to rest before its
  // position is read.
  ASSERT_TRUE(run.script({"open catalog", "wait 1500", "drag 360 1000 360 500 600", "wait 1500"}));
  auto* b = run.browser();
  ASSERT_TRUE(b);
  const double at = b->scrollBox()->getPosition();
  ASSERT_LT(at, -100) << "the plates scrolled";
  ASSERT_TRUE(run.script({"tap \"Раздел 5\"", "wait 1200"}));
  ASSERT_EQ(b->getLevel(), 2);
  // The position is saved when a section opens, since the same scroll box then shows the goods.
  // Going back has to restore exactly this value.
  EXPECT_DOUBLE_EQ(b->scrollPos, at);
  ASSERT_TRUE(run.script({"tap @bottomBar.back", "wait 1200"}));
  ASSERT_EQ(b->getLevel(), 1);
  EXPECT_DOUBLE_EQ(b->scrollBox()->getPosition(), at);
  b->back(true);  // at level 1 nothing happens
  EXPECT_DOUBLE_EQ(b->scrollBox()->getPosition(), at);
}

TEST(BasketScreen, EmptyBasket) {
  CatalogueRun run;
  ASSERT_TRUE(run.script({"open basket", "wait 800", "expect screen basket", "expect text \"0 руб.\"",
                          "expect text \"Корзина заказов\""}));
  auto* bar = dynamic_cast<eng::Group*>(run.rt->scenes.current()->view()->find("bottomBar"));
  ASSERT_TRUE(bar);
  auto* order = dynamic_cast<Button*>(bar->find("order"));
  ASSERT_TRUE(order);
  // With no lines there is nothing to order, so the button is there but disabled. The heading text
  // is also tied to the empty basket: the next test expects it gone.
  EXPECT_TRUE(order->disabled);
}

TEST(BasketScreen, LinesWithCountsAndTheTotal) {
  CatalogueRun run;
  // One price is a number and the other a text, and both must count: 2 x 150 + 1 x 250 = 550.
  run.app->catalogue->orders->add("rec21", "Цезарь", {"rec21.jpg"}, 150, 2, 12);
  run.app->catalogue->orders->add("rec11", "Борщ", {"rec11.jpg"}, "250", 1, 1);
  ASSERT_TRUE(
      run.script({"open basket", "wait 800", "expect text \"550 руб.\"", "expect text \"2 x150 = 300 руб.\"",
                  "expect text \"1 x250 = 250 руб.\"", "expect no-text \"Корзина заказов\""}));
  auto* bar = dynamic_cast<eng::Group*>(run.rt->scenes.current()->view()->find("bottomBar"));
  ASSERT_TRUE(bar);
  auto* order = dynamic_cast<Button*>(bar->find("order"));
  EXPECT_FALSE(order->disabled);
  // Position ids follow the order of the lines and have nothing to do with the goods' ids: "rec21"
  // was added first and gets "rec1".
  EXPECT_EQ(run.app->catalogue->orders->records[0]->idPos, "rec1");
  EXPECT_EQ(run.app->catalogue->orders->records[1]->idPos, "rec2");
}

}  // namespace
}  // namespace app::e2e
