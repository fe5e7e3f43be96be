// The good and section cards and the basket's card on a line, end to end
// against the catalogue server.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "model/catalogue/Basket.h"
#include "model/catalogue/JsonData.h"
#include "tests/e2e/CatalogueRun.h"
#include "tests/support/Files.h"
#include "tools/peer-common/PeerRequest.h"
#include "view/screens/catalogue/CategoryInfo.h"
#include "view/screens/catalogue/DataBrowser.h"
#include "view/screens/catalogue/ObjectEditor.h"
#include "view/screens/catalogue/ObjectInfo.h"
#include "view/ui/button/Button.h"
#include "view/ui/cont/ScrollBox.h"
#include "view/ui/cont/Stepper.h"

namespace app::e2e {
namespace {

// The tests hand this picture to the "photo" command as the picture taken, and one of them also
// copies its bytes into a documents file. The path is built on LIVENTA_SOURCE_DIR, so it does not
// depend on the directory the tests start in.
const std::string kPhoto = std::string(LIVENTA_SOURCE_DIR) + "/tests/view/ui/fixtures/wide200x100.png";

// Gives null both when no overlay has that name and when it is of another type, so one ASSERT_TRUE
// covers the two. The tests look the card up anew after a step that may have closed or replaced
// it, rather than keep a pointer across that step.
ObjectInfo* card(CatalogueRun& run) { return dynamic_cast<ObjectInfo*>(run.overlay("ObjectInfo")); }

// The good of that id in the catalogue the server holds now.
nlohmann::ordered_json served(CatalogueRun& run, const std::string& id) {
  // Each call takes a fresh copy of the catalogue, so a result shows the state at that moment and
  // does not follow later uploads. The copy is const, and operator[] on const json needs the key
  // to exist: each section must have "id" and "content", and each good an "id".
  const auto cat = run.shop.catalogue();
  for (const auto& s : cat["content"]) {
    // A section's own id is compared before those of its goods, so the same helper serves "rec2"
    // (a section) and "rec21" (a good inside it). The search goes no deeper than these two levels.
    if (s["id"] == id) return s;
    for (const auto& g : s["content"])
      if (g["id"] == id) return g;
  }
  // An unknown id becomes a json null, which the deletion tests check with is_null().
  return nullptr;
}

TEST(GoodCard, CustomerBuysFourAtTheSteppedPrice) {
  CatalogueRun run;
  ASSERT_TRUE(run.script({"open catalog", "wait 1500", "tap \"Супы\"", "wait 1200", "tap \"Борщ\"",
                          "wait 700", "expect text \"250 ₽\"", "expect text \"Борщ, шт.\""}));
  ASSERT_TRUE(card(run));
  // The stepper starts at 1, so three taps make 4. At 250 each the button must then read 4 x 250 =
  // 1000, and it is found by that very text in the next script.
  for (int i = 0; i < 3; ++i)
    ASSERT_TRUE(run.script({"tap @overlay.ObjectInfo.centralGroup.secondPanel.stepper.bPlus", "wait 200"}));
  ASSERT_TRUE(run.script({"expect text \"1000 ₽\"", "tap \"1000 ₽\"", "wait 700",
                          "expect notice \"Заказ добавлен в корзину\""}));
  EXPECT_FALSE(card(run));
  ASSERT_EQ(run.app->catalogue->orders->records.size(), 1u);
  const auto& line = *run.app->catalogue->orders->records[0];
  EXPECT_EQ(line.id, "rec11");
  EXPECT_EQ(line.count, 4);
  // The price reaches the basket as the text the catalogue holds, while the count is a number.
  // Other goods have a numeric price, so both forms occur.
  EXPECT_EQ(line.price, "250");
  EXPECT_EQ(line.icon, std::vector<std::string>{"rec11.jpg"});
  EXPECT_TRUE(run.overlay("BuyAnimation")) << "the added-to-basket animation plays";
}

TEST(GoodCard, TheNameLineKeepsItsCommaWithoutAUnit) {
  CatalogueRun run;
  auto cat = run.shop.catalogue();
  // The unit is taken from the first good of the first section, and the catalogue is set before
  // the screen opens so that its first load already lacks the member. The expected text ends in a
  // comma and a space, with nothing after them.
  cat["content"][0]["content"][0].erase("item");
  run.shop.setCatalogue(cat.dump());
  ASSERT_TRUE(run.script({"open catalog", "wait 1500", "tap \"Супы\"", "wait 1200", "tap \"Борщ\"",
                          "wait 700", "expect text \"Борщ, \""}));
}

TEST(GoodCard, StepperStopsAtItsEnds) {
  CatalogueRun run;
  ASSERT_TRUE(
      run.script({"open catalog", "wait 1500", "tap \"Супы\"", "wait 1200", "tap \"Солянка\"", "wait 700"}));
  auto* c = card(run);
  ASSERT_TRUE(c && c->stepper());
  // The card opens with a count of 1, so a single minus must leave the value where it is. The
  // upper end is only read from the limit, since reaching 9000 by taps would take far too long.
  ASSERT_TRUE(run.script({"tap @overlay.ObjectInfo.centralGroup.secondPanel.stepper.bMinus", "wait 200"}));
  EXPECT_EQ(c->stepper()->getValue(), 1);
  EXPECT_EQ(c->stepper()->limit, 9000);
}

TEST(GoodCard, PictureOpensTheLightBoxOnlyWithSomethingToShow) {
  CatalogueRun run;
  // A good with a description opens the light box.
  ASSERT_TRUE(run.script({"open catalog", "wait 1500", "tap \"Супы\"", "wait 1200", "tap \"Борщ\"",
                          "wait 700", "tap @overlay.ObjectInfo.centralGroup.pic", "wait 700",
                          "expect text \"Со сметаной и пампушкой\""}));
  // The same tap on the picture is made in both halves of the test; the good's data alone decides
  // whether a light box follows.
  EXPECT_TRUE(run.overlay("LightBox"));
  // A blank good without a description opens nothing.
  CatalogueRun bare;
  // The second run never opens the catalogue screen. The card is laid over the start screen
  // directly, with the data controller gone, so it has to work from the value it is given.
  bare.app->catalogue->dataController.reset();
  // Both sources of something to show are missing here: the picture is the blank placeholder and
  // the description is empty. With a description, as in the first half, the tap would open the
  // light box.
  Value blank = {{"id", "x"},  {"name", "Пусто"}, {"icon", Value::array({"data/img/recs/blank.png"})},
                 {"price", 1}, {"descr", ""},     {"item", 1}};
  openLayer<ObjectInfo>(*bare.app, blank, nullptr);
  bare.run(700);
  ASSERT_TRUE(bare.script({"tap @overlay.ObjectInfo.centralGroup.pic", "wait 700"}));
  EXPECT_FALSE(bare.overlay("LightBox"));
}

TEST(GoodCard, CallOpensThePhonePanelWithTheNumbers) {
  CatalogueRun run;
  ASSERT_TRUE(run.script({"open catalog", "wait 1500", "tap @bottomBar.call", "wait 700"}));
  EXPECT_TRUE(run.overlay("PhonePanel"));
  // The expected texts come from the settings and not from literals, so changing the numbers there
  // needs no change here. The streamed number tells which one was missing.
  for (const auto& n : run.app->settings.callNumbers) EXPECT_TRUE(run.line("expect text \"" + n + "\"")) << n;
}

// ---- the basket's card on a line ----

struct BasketCard : ::testing::Test {
  CatalogueRun run;
  // Finds a row by the line's position id and not by the good's id, so two lines of one good stay
  // apart. It searches the scene shown now, and gives null when that scene has no list or the list
  // has no such row.
  eng::DisplayObject* row(const std::string& idPos) {
    auto* list = dynamic_cast<eng::Group*>(run.rt->scenes.current()->view()->find("list"));
    return list ? dynamic_cast<ScrollBox*>(list)->getById(idPos) : nullptr;
  }
};

TEST_F(BasketCard, ChangedCountUpdatesTheRowAndTheTotal) {
  // The line is put straight into the basket, before its screen opens: 150 each, count 2, hence
  // the first total of 2 x 150 = 300.
  run.app->catalogue->orders->add("rec21", "Цезарь", {"rec21.jpg"}, 150, 2, 12);
  ASSERT_TRUE(
      run.script({"open basket", "wait 800", "expect text \"300 руб.\"", "tap \"Цезарь\"", "wait 700"}));
  // A card opened from a basket row is the same ObjectInfo as in the catalogue, told apart by its
  // order mode. It has no buy step here: leaving it with back is what brings the count to the row.
  ASSERT_TRUE(card(run) && card(run)->orderMode());
  for (int i = 0; i < 3; ++i)
    ASSERT_TRUE(run.script({"tap @overlay.ObjectInfo.centralGroup.secondPanel.stepper.bPlus", "wait 200"}));
  // Three taps on top of the line's 2 make 5, and 5 x 150 = 750. The row's sum and the basket's
  // total are separate texts, so both are expected.
  ASSERT_TRUE(run.script({"tap @overlay.ObjectInfo.naviBar.back", "wait 800",
                          "expect text \"5 x150 = 750 руб.\"", "expect text \"750 руб.\""}));
  EXPECT_EQ(run.app->catalogue->orders->records[0]->count, 5);
}

// The card outlives the basket screen: its changed count still goes into the
// line, and no screen hears of it.
TEST_F(BasketCard, ACountChangedAfterTheBasketWentStillGoesIntoTheLine) {
  run.app->catalogue->orders->add("rec21", "Цезарь", {"rec21.jpg"}, 150, 2, 12);
  // Opening the catalogue replaces the scene under the card but leaves the overlay standing, which
  // the check after this script confirms. The back tap then closes a card whose basket screen no
  // longer exists.
  ASSERT_TRUE(run.script({"open basket", "wait 800", "tap \"Цезарь\"", "wait 700",
                          "tap @overlay.ObjectInfo.centralGroup.secondPanel.stepper.bPlus", "wait 200",
                          "open catalog", "wait 1500"}));
  ASSERT_TRUE(card(run));
  ASSERT_TRUE(run.script({"tap @overlay.ObjectInfo.naviBar.back", "wait 800", "expect screen catalog"}));
  EXPECT_FALSE(card(run));
  // One tap on the plus raised the line from 2 to 3, and the line belongs to the app's basket, not
  // to the screen that went.
  EXPECT_EQ(run.app->catalogue->orders->records[0]->count, 3);
}

TEST_F(BasketCard, UnchangedCardLeavesRowAndTotal) {
  run.app->catalogue->orders->add("rec21", "Цезарь", {"rec21.jpg"}, 150, 2, 12);
  // Closing the card without touching the stepper must not add the count a second time or
  // recompute the row wrongly: 2 x 150 stays 300 in both places.
  ASSERT_TRUE(run.script({"open basket", "wait 800", "tap \"Цезарь\"", "wait 700",
                          "tap @overlay.ObjectInfo.naviBar.back", "wait 800",
                          "expect text \"2 x150 = 300 руб.\"", "expect text \"300 руб.\""}));
}

TEST_F(BasketCard, DeletingTheSecondLineOfOneGoodKeepsTheFirst) {
  // Both lines carry the id "rec11" and the same name, price and picture; they differ only in
  // their counts, 1 and 3. Deleting by the good's id would take the wrong line or both.
  run.app->catalogue->orders->add("rec11", "Борщ", {"rec11.jpg"}, "250", 1, 1);
  run.app->catalogue->orders->add("rec11", "Борщ", {"rec11.jpg"}, "250", 3, 1);
  ASSERT_TRUE(run.script({"open basket", "wait 800"}));
  // Proves that the second row can be found before the deletion, so that its absence afterwards
  // means something.
  ASSERT_TRUE(row("rec2"));
  // The row is tapped by its sum text because the name stands on both rows. 3 x 250 = 750 occurs
  // only on the second.
  ASSERT_TRUE(run.script({"tap \"3 x250 = 750 руб.\"", "wait 700", "tap @overlay.ObjectInfo.naviBar.delete",
                          "wait 800", "expect notice \"Заказ удален из корзины\"", "expect screen basket"}));
  ASSERT_EQ(run.app->catalogue->orders->records.size(), 1u);
  // The count tells which line survived: 1 belongs to the first. The total must fall to its 250 as
  // well.
  EXPECT_EQ(run.app->catalogue->orders->records[0]->count, 1);
  EXPECT_FALSE(row("rec2"));
  EXPECT_TRUE(run.line("expect text \"250 руб.\""));
}

TEST_F(BasketCard, DeletingTheOnlyLineOpensTheCatalogue) {
  run.app->catalogue->orders->add("rec11", "Борщ", {"rec11.jpg"}, "250", 1, 1);
  // An emptied basket does not stay on screen. The longer wait leaves time for the deletion and
  // for the change of screen that follows it.
  ASSERT_TRUE(run.script({"open basket", "wait 800", "tap \"Борщ\"", "wait 700",
                          "tap @overlay.ObjectInfo.naviBar.delete", "wait 1500", "expect screen catalog"}));
  EXPECT_TRUE(run.app->catalogue->orders->records.empty());
}

TEST(BasketCardAdmin, ALineAlwaysHasTheCustomerLayout) {
  // The run is in administrator mode, where a good opened from the catalogue gets the
  // administrator's layout. A basket line must get the stepper and no extra buttons all the same.
  CatalogueRun run(true);
  run.app->catalogue->orders->add("rec11", "Борщ", {"rec11.jpg"}, "250", 2, 1);
  ASSERT_TRUE(run.script({"open basket", "wait 800", "tap \"Борщ\"", "wait 700"}));
  auto* c = card(run);
  ASSERT_TRUE(c);
  EXPECT_FALSE(c->adminMode());
  EXPECT_FALSE(c->find("moreButtons"));
  EXPECT_TRUE(c->stepper());
  // Counted after the card has opened, so the comparison below covers the closing alone: leaving a
  // line's card must send no catalogue to the server.
  const size_t uploads = run.shop.calls("uploadFile").size();
  ASSERT_TRUE(run.script({"tap @overlay.ObjectInfo.naviBar.back", "wait 800"}));
  EXPECT_EQ(run.shop.calls("uploadFile").size(), uploads);
}

// ---- administrator mode ----

struct AdminCard : ::testing::Test {
  CatalogueRun run{true};
  // The ASSERT macros return from the function they stand in, so this helper has to be void, and a
  // failure in it ends the helper and not the test that called it. The waits leave time for the
  // section's list and then for the card.
  void openGood(const char* section, const char* good) {
    ASSERT_TRUE(run.script({"open catalog", "wait 1500", std::string("tap \"") + section + "\"", "wait 1200",
                            std::string("tap \"") + good + "\"", "wait 1200"}));
    ASSERT_TRUE(card(run));
  }
};

TEST_F(AdminCard, OpeningStoresTheGoodAndTheSwitchHidesIt) {
  // Taken before the card opens, because opening it in administrator mode is itself expected to
  // upload. Only a rise is checked, not the exact number of uploads.
  const size_t before = run.shop.calls("uploadFile").size();
  openGood("Супы", "Борщ");
  EXPECT_GT(run.shop.calls("uploadFile").size(), before);
  EXPECT_TRUE(run.line("expect text \"шт. / 250 ₽\""));
  // The switch works on the server's copy at once, without closing the card. The state is stored
  // as the text "0" or "1", and the card's central group is dimmed to half while the good is
  // hidden.
  ASSERT_TRUE(run.script({"tap @overlay.ObjectInfo.naviBar.switch.buttonOff", "wait 1200",
                          "expect notice \"Товар спрятан\" critic"}));
  EXPECT_EQ(served(run, "rec11")["isActive"], "0");
  EXPECT_DOUBLE_EQ(card(run)->find("centralGroup")->alpha, 0.5);
  // Unknown members stay where the server had them.
  EXPECT_EQ(served(run, "rec11")["chef"]["name"], "Анна");
  ASSERT_TRUE(run.script(
      {"tap @overlay.ObjectInfo.naviBar.switch.buttonOn", "wait 1200", "expect notice \"Товар в продаже\""}));
  EXPECT_EQ(served(run, "rec11")["isActive"], "1");
}

TEST_F(AdminCard, CloneIsAHiddenCopyWithANewIdAndTheSamePicture) {
  openGood("Супы", "Борщ");
  ASSERT_TRUE(run.script({"tap @overlay.ObjectInfo.naviBar.more", "wait 300",
                          "tap @overlay.ObjectInfo.moreButtons.clone", "wait 1500",
                          "expect notice \"Запись копирована\""}));
  // The section starts with three goods, so the copy is the fourth, at index 3. The goods are
  // copied out of a temporary catalogue, and the reference to the clone below points into that
  // copy.
  auto soups = run.shop.catalogue()["content"][0]["content"];
  ASSERT_EQ(soups.size(), 4u);
  const auto& clone = soups[3];
  EXPECT_NE(clone["id"], "rec11");
  // The copy gets an id of its own and remembers its source in "oldId". It starts hidden, and it
  // shares the source's picture file name instead of having a second file.
  EXPECT_EQ(clone["oldId"], "rec11");
  EXPECT_EQ(clone["isActive"], "0");
  EXPECT_EQ(clone["icon"], nlohmann::ordered_json::array({"rec11.jpg"}));
  // The clone's card opened on it.
  ASSERT_TRUE(card(run));
  // The card looked up now is no longer the source's: it must hold the new id.
  EXPECT_EQ(card(run)->good["id"], clone["id"]);
}

TEST_F(AdminCard, DeletingAGoodAsksAndRemovesItFromTheServer) {
  openGood("Супы", "Солянка");
  // The cross is not on the bar itself; the "more" button has to bring up the row of extra buttons
  // first.
  ASSERT_TRUE(run.script({"tap @overlay.ObjectInfo.naviBar.more", "wait 300",
                          "tap @overlay.ObjectInfo.moreButtons.cross", "wait 300"}));
  auto* a = run.rt->native.alerts().top();
  ASSERT_TRUE(a);
  EXPECT_EQ(a->title, "Удаление товара");
  EXPECT_EQ(a->message, "Удалить?");
  // The order matters to the scripts, which answer by position: "alert 1" presses OK and "alert 2"
  // presses the cancelling button.
  EXPECT_EQ(a->buttons, (std::vector<std::string>{"OK", "Отменить"}));
  ASSERT_TRUE(
      run.script({"alert 1", "wait 1500", "expect notice \"Товар удален\"", "expect no-text \"Солянка\""}));
  // The good has to vanish in three places: from the list, from the server's catalogue and from
  // the overlay, where its card closes by itself.
  EXPECT_TRUE(served(run, "rec12").is_null());
  EXPECT_FALSE(card(run));
}

TEST_F(AdminCard, DeletingAGoodDeletesOnlyAPictureFileNeverAnotherDocumentsFile) {
  // Goods whose picture text names documents files of the run, and one plain picture.
  const std::vector<std::pair<std::string, std::string>> goods = {
      {"Первый", "items.json"}, {"Второй", "settings.db"}, {"Третий", "id"}, {"Четвёртый", "g4.png"}};
  auto cat = run.shop.catalogue();
  // A reference into the local copy, so the new list is part of what cat.dump() sends below. The
  // goods get the ids "g1" to "g4" in the order of the pairs.
  auto& list = cat["content"][0]["content"];
  list = nlohmann::ordered_json::array();
  for (size_t i = 0; i < goods.size(); ++i)
    list.push_back(CatalogueRun::entry("g" + std::to_string(i + 1), goods[i].first, goods[i].second, true));
  run.shop.setCatalogue(cat.dump());
  // The first two names are files the run already has, which the checks below confirm. The other
  // two are written here, so each of the four goods names a file that really exists and could be
  // deleted.
  ASSERT_TRUE(run.rt->fs.writeAtomic(run.documents("id"), "[\"login\",\"\",\"token\"]"));
  ASSERT_TRUE(run.rt->fs.writeAtomic(run.documents("g4.png"), testsup::readFile(kPhoto)));
  // Kept in full and compared byte for byte at the end, which also shows a file that was emptied
  // or rewritten. The assertion after it makes sure there was content to lose.
  const std::string items = testsup::readFile(run.documents("items.json"));
  ASSERT_FALSE(items.empty());
  ASSERT_TRUE(run.rt->fs.exists(run.documents("settings.db")));

  ASSERT_TRUE(run.script({"open catalog", "wait 1500", "tap \"Супы\"", "wait 1200"}));
  // Each deletion closes the card and leaves the section's list on screen, so the next good can be
  // tapped without opening the catalogue again. SCOPED_TRACE adds the picture name to a failure.
  for (const auto& [name, picture] : goods) {
    SCOPED_TRACE(picture);
    ASSERT_TRUE(run.script({"tap \"" + name + "\"", "wait 1200", "tap @overlay.ObjectInfo.naviBar.more",
                            "wait 300", "tap @overlay.ObjectInfo.moreButtons.cross", "wait 300", "alert 1",
                            "wait 1500", "expect no-text \"" + name + "\""}));
  }
  EXPECT_EQ(testsup::readFile(run.documents("items.json")), items);
  EXPECT_TRUE(run.rt->fs.exists(run.documents("settings.db")));
  EXPECT_EQ(testsup::readFile(run.documents("id")), "[\"login\",\"\",\"token\"]");
  // The one real picture name is the counterpart to the three above: without it, code that deletes
  // no file whatever would pass.
  EXPECT_FALSE(run.rt->fs.exists(run.documents("g4.png")));
  EXPECT_EQ(run.consoleCount("@ JsonData: items.json is no picture file name; no documents file deleted"), 1);
  // Refusing to delete the file does not stop the good's deletion: all four entries are gone from
  // the section.
  EXPECT_TRUE(run.shop.catalogue()["content"][0]["content"].empty());
}

TEST_F(AdminCard, CancelledDeletionKeepsTheGood) {
  openGood("Супы", "Солянка");
  // Same path as the confirmed deletion up to the alert, then its second button. Both the server's
  // entry and the open card must remain.
  ASSERT_TRUE(run.script({"tap @overlay.ObjectInfo.naviBar.more", "wait 300",
                          "tap @overlay.ObjectInfo.moreButtons.cross", "wait 300", "alert 2", "wait 800"}));
  EXPECT_FALSE(served(run, "rec12").is_null());
  EXPECT_TRUE(card(run));
}

TEST_F(AdminCard, NewPhotoReachesTheServerAndBecomesThePicture) {
  openGood("Супы", "Солянка");
  ASSERT_TRUE(
      run.script({"tap @overlay.ObjectInfo.centralGroup.pic", "wait 300", "photo " + kPhoto, "wait 2500"}));
  auto pics = run.shop.calls("uploadPic");
  ASSERT_EQ(pics.size(), 1u);
  // The server's record of the upload gives the id, and the stored name is that id with ".jpg",
  // although the picture handed in is a PNG. The same name must appear in the good's icon and as a
  // file in documents.
  const std::string name = pics[0].id + ".jpg";
  EXPECT_EQ(served(run, "rec12")["icon"][0], name);
  EXPECT_TRUE(run.rt->fs.exists(run.rt->fs.path(name, eng::Dir::Documents)));
}

TEST_F(AdminCard, APhotoTheServerRefusedIsRemoved) {
  openGood("Супы", "Солянка");
  const auto docs = run.rt->fs.path("", eng::Dir::Documents);
  auto files = [&] {
    std::set<std::string> names;
    for (const auto& f : std::filesystem::directory_iterator(docs)) names.insert(f.path().filename().string());
    return names;
  };
  // Names present before the photo is taken. Opening the good may already have brought files here,
  // and those are not the photo's concern.
  const auto before = files();
  // The refusal has to be in place before the photo is sent. The upload is still counted below, so
  // the test cannot pass merely because nothing was sent.
  run.shop.setPicReply(peers::jsonReply(500, {{"status", {{"id", "p1"}}}}));
  ASSERT_TRUE(
      run.script({"tap @overlay.ObjectInfo.centralGroup.pic", "wait 300", "photo " + kPhoto, "wait 2500"}));
  ASSERT_EQ(run.shop.calls("uploadPic").size(), 1u);
  // A file that is new but known to the server may be a catalogue picture fetched meanwhile, so it
  // is allowed. A new name that the server has no picture for is the refused photo left on disk.
  for (const auto& name : files())
    if (!before.count(name)) EXPECT_TRUE(run.shop.hasPicture(name)) << name << " stayed behind";
  EXPECT_EQ(served(run, "rec12")["icon"][0], "rec12.jpg");
}

TEST_F(AdminCard, EditorStoresTheTypedTextsAtOnce) {
  openGood("Супы", "Солянка");
  // Each field is cleared, typed into and submitted on its own. The back tapped here is the
  // editor's, so the card is still open when the server is asked, and its price line already reads
  // 99.
  ASSERT_TRUE(run.script({"tap @overlay.ObjectInfo.centralGroup.editTap", "wait 300", "clear @editName",
                          "type @editName \"Солянка сборная\"", "submit", "clear @editPrice",
                          "type @editPrice \"99\"", "submit", "tap @overlay.ObjectInfo.editor.back",
                          "wait 1200", "expect text \"99 ₽ / шт.\""}));
  auto g = served(run, "rec12");
  EXPECT_EQ(g["name"], "Солянка сборная");
  EXPECT_EQ(g["price"], "99");  // as typed text
  // The row shows the new name too.
  ASSERT_TRUE(
      run.script({"tap @overlay.ObjectInfo.naviBar.back", "wait 1200", "expect text \"Солянка сборная\""}));
}

TEST_F(AdminCard, EditorRefusesAPriceThatIsNoNumber) {
  openGood("Супы", "Солянка");
  // An emptied field is the case of a text that is no number. The edit is ended without "submit",
  // by a tap outside the field.
  ASSERT_TRUE(run.script({"tap @overlay.ObjectInfo.centralGroup.editTap", "wait 300", "clear @editPrice",
                          // A tap beside the lifted field ends the edit.
                          "tap @overlay.bg_triggerClip", "wait 300", "tap @overlay.ObjectInfo.editor.back",
                          "wait 1200"}));
  EXPECT_EQ(run.lastNoticeKind(), "critic") << ::testing::PrintToString(run.notices());
  // The old price is compared as the number 320. Had the editor stored anything, even the same
  // digits, the value would be a text, as in the test above.
  EXPECT_EQ(served(run, "rec12")["price"], 320);
}

// ---- the section card ----

TEST(SectionCard, DeletingASectionAtBothLevels) {
  // Each pass starts its own run, because the first one deletes the section that the second needs.
  for (bool inside : {false, true}) {
    SCOPED_TRACE(inside);
    CatalogueRun run(true);
    ASSERT_TRUE(run.script({"open catalog", "wait 1500", "tap \"Салаты\"", "wait 1200"}));
    auto* b = run.browser();
    ASSERT_TRUE(b);
    if (inside) {
      // From inside the section, its own row opens the card. The other branch goes back to the
      // list of sections first, so the deletion happens one level higher.
      ASSERT_TRUE(run.script({"tap @sectionRow.infoFolder", "wait 800"}));
    } else {
      // At level 1 the card comes from the browser's add of a section.
      ASSERT_TRUE(run.script({"tap @sectionRow.back", "wait 1200"}));
      ASSERT_EQ(b->getLevel(), 1);
      auto* s = dynamic_cast<screens::CatalogueScreen*>(run.rt->scenes.current());
      s->showObjectInfo(run.app->catalogue->dataController->find("rec2"), true, false);
      run.run(800);
    }
    ASSERT_TRUE(run.overlay("CategoryInfo"));
    ASSERT_TRUE(run.script({"tap @overlay.CategoryInfo.naviBar.cross", "wait 300"}));
    ASSERT_TRUE(run.rt->native.alerts().top());
    EXPECT_EQ(run.rt->native.alerts().top()->title, "Удаление раздела");
    EXPECT_EQ(run.rt->native.alerts().top()->message, "Удалить раздел - со всеми товарами в нем?");
    ASSERT_TRUE(
        run.script({"alert 1", "wait 1500", "expect notice \"Раздел удален\"", "expect no-text \"Салаты\""}));
    // Whichever way the card was opened, the browser ends on the list of sections; from inside, it
    // has to leave the deleted section.
    EXPECT_EQ(b->getLevel(), 1);
    EXPECT_TRUE(served(run, "rec2").is_null());
    // "rec21" is a good of that section. The helper searches the whole catalogue, so a null also
    // shows that the good was not moved elsewhere.
    EXPECT_TRUE(served(run, "rec21").is_null());
  }
}

TEST(SectionCard, NameAndStateAreStored) {
  CatalogueRun run(true);
  // Hiding a section gives a neutral notice, whereas hiding a good gives one of the kind "critic".
  ASSERT_TRUE(run.script({"open catalog", "wait 1500", "tap \"Салаты\"", "wait 1200",
                          "tap @sectionRow.infoFolder", "wait 800", "expect field @sectionName \"Салаты\"",
                          "tap @overlay.CategoryInfo.naviBar.switch.buttonOff", "wait 1200",
                          "expect notice \"Раздел спрятан\" neutral"}));
  EXPECT_EQ(served(run, "rec2")["isActive"], "0");
  // The tap on the focus background ends the edit before back is tapped, and the new name is
  // looked for on the server after the card has closed.
  ASSERT_TRUE(
      run.script({"clear @sectionName", "type @sectionName \"Закуски\"", "tap @overlay.CategoryInfo.focusBg",
                  "wait 300", "tap @overlay.CategoryInfo.naviBar.back", "wait 1500"}));
  EXPECT_EQ(served(run, "rec2")["name"], "Закуски");
  EXPECT_FALSE(run.overlay("CategoryInfo"));
}

TEST(SectionCard, PlusAtLevelOneOpensTheCardOfAHiddenBlankSection) {
  CatalogueRun run(true);
  ASSERT_TRUE(run.script({"open catalog", "wait 1500", "tap @mainRow.plus", "wait 1000"}));
  auto* c = dynamic_cast<CategoryInfo*>(run.overlay("CategoryInfo"));
  ASSERT_TRUE(c);
  // Read while the card is open, since the closing below ends the life of what the pointer refers
  // to.
  EXPECT_EQ(c->section["isActive"], "0");
  EXPECT_EQ(c->section["icon"], nlohmann::ordered_json::array({"data/img/recs/blank.png"}));
  // Closed blank: it stays, hidden.
  ASSERT_TRUE(run.script({"tap @overlay.CategoryInfo.naviBar.back", "wait 1500"}));
  auto cat = run.shop.catalogue();
  // Five sections were there before, so the new one is the sixth, at index 5. Closing the card
  // untouched neither removes it nor shows it to customers.
  ASSERT_EQ(cat["content"].size(), 6u);
  EXPECT_EQ(cat["content"][5]["isActive"], "0");
}

// ---- owned work ----

TEST(GoodCard, ACardClosedWhileItsPhotoUploadsTouchesNothing) {
  CatalogueRun run(true);
  // The script ends on the "photo" command with no wait after it, which leaves the upload under
  // way when the card is removed.
  ASSERT_TRUE(
      run.script({"open catalog", "wait 1500", "tap \"Супы\"", "wait 1200", "tap \"Солянка\"", "wait 1200",
                  "tap @overlay.ObjectInfo.centralGroup.pic", "wait 300", "photo " + kPhoto}));
  // Gone before the upload's reply.
  run.rt->stage.overlayLayer().find("ObjectInfo")->removeSelf();
  // Gives the reply time to arrive with its card gone. The good must keep its old picture.
  run.run(2500);
  EXPECT_EQ(served(run, "rec12")["icon"][0], "rec12.jpg");
}

// The deletion alert outlives its card: answered once the card has gone, it deletes nothing.
TEST(AdminCards, ADeletionConfirmedAfterTheCardWentDeletesNothing) {
  // One row for each kind of card: the overlay's name to remove, the entry that has to survive,
  // and the steps that end with the deletion alert on screen.
  struct Case {
    const char* layer;
    const char* id;
    std::vector<std::string> open;
  };
  const Case cases[] = {
      {"ObjectInfo",
       "rec12",
       {"open catalog", "wait 1500", "tap \"Супы\"", "wait 1200", "tap \"Солянка\"", "wait 1200",
        "tap @overlay.ObjectInfo.naviBar.more", "wait 300", "tap @overlay.ObjectInfo.moreButtons.cross",
        "wait 300"}},
      {"CategoryInfo",
       "rec2",
       {"open catalog", "wait 1500", "tap \"Салаты\"", "wait 1200", "tap @sectionRow.infoFolder", "wait 800",
        "tap @overlay.CategoryInfo.naviBar.cross", "wait 300"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layer);
    CatalogueRun run(true);
    ASSERT_TRUE(run.script(c.open));
    ASSERT_TRUE(run.rt->native.alerts().top());
    // The card is taken off directly, because the alert stands in front of it. The alert is then
    // confirmed with nobody left to act on it.
    run.rt->stage.overlayLayer().find(c.layer)->removeSelf();
    ASSERT_TRUE(run.script({"alert 1", "wait 1500"}));
    EXPECT_FALSE(served(run, c.id).is_null());
    // This part of the word is common to the notices for a deleted good and a deleted section, so
    // one search serves both cases.
    for (const auto& n : run.notices()) EXPECT_EQ(n.find("удален"), std::string::npos) << n;
  }
}

}  // namespace
}  // namespace app::e2e
