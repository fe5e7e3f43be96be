// The goods list editor on its record set: adding, inserting, deleting, the
// file it writes and the look of withdrawn entries.
#include <gtest/gtest.h>

#include "tests/view/screens/booking/BookingRun.h"
#include "view/screens/booking/EditRecWin.h"
#include "view/screens/booking/GoodsList.h"
#include "view/screens/booking/Recordset.h"
#include "view/ui/button/Button.h"
#include "view/ui/cont/Stepper.h"
#include "view/ui/cont/SwitchDot.h"

namespace app::booking {
namespace {

using bookingtest::BookingRun;

// One header and three entries, each there for a different case: id 2 is withdrawn but has an
// option on, while ids 3 and 4 are active without options.
const char* kTwoSections =
    R"([{"id":1,"name":"Салаты","typo":"header","active":1,"used":0,"options":[]},)"
    R"({"id":2,"name":"Оливье","typo":"rec","active":0,"used":0,"options":[{"status":true,"unit":2,"val":200,"price":290},{"status":false,"unit":1,"val":0,"price":0}]},)"
    R"({"id":3,"name":"Цезарь","typo":"rec","active":1,"used":0,"options":[]},)"
    R"({"id":4,"name":"Винегрет","typo":"rec","active":1,"used":0,"options":[]}])";

// Starts the app on the given "items.json" text and opens the editor over it. The checks read the
// file back, so they cover what was written and not just what the screen shows.
struct GoodsFixture {
  explicit GoodsFixture(const std::string& items) : run({.items = items}) {
    editor = &openWindow<GoodsList>(run.host(), *run.app);
    run.run(100);
  }
  // The row of the record with that id.
  eng::Group* row(int id) { return editor.get()->records()->rowOf(id); }
  Value file() { return run.documentJson("items.json"); }
  // The names in file order, which is how the tests follow insertions and deletions.
  std::vector<std::string> names() {
    std::vector<std::string> out;
    for (auto& r : file()) out.push_back(r["name"]);
    return out;
  }
  // Declared before the weak handle, so the handle is destroyed while the app is still there.
  BookingRun run;
  eng::Weak<GoodsList> editor;
};

TEST(GoodsList, AnEmptyListShowsOnlyTheBottomPlusWhichAddsAnEntryAndWritesTheFile) {
  GoodsFixture f("[]");
  EXPECT_TRUE(f.run.shows("Меню"));
  EXPECT_TRUE(f.run.shows("+"));
  EXPECT_TRUE(f.run.line("tap \"+\""));
  f.run.run(600);
  EXPECT_EQ(f.names(), std::vector<std::string>{"Товар"});
  // Memory and disk must agree after the change.
  EXPECT_EQ(f.run.app->booking->ITEMS_OBJ, f.file());
  // The bottom plus serves the empty list. Once there is an entry, its row has a plus of its own
  // and this one is hidden.
  auto* bottom = f.editor.get()->records()->find("bottom");
  ASSERT_TRUE(bottom);
  EXPECT_FALSE(bottom->isVisible);
  ASSERT_TRUE(f.run.shot("goods-list-one-entry"));
}

TEST(GoodsList, OpeningTheEditorDoesNotRewriteTheFile) {
  GoodsFixture f(kTwoSections);
  // Compared as text, so a rewrite with the same data in another layout would fail too.
  EXPECT_EQ(testsup::readFile(f.run.documents("items.json")), kTwoSections);
  ASSERT_TRUE(f.run.shot("goods-list"));
}

TEST(GoodsList, HeadersGoBeforeAndEntriesAfterTheTappedRow) {
  GoodsFixture f(kTwoSections);
  // ">" on "Цезарь" (the middle of the section) starts a new section there.
  ASSERT_TRUE(f.run.tapOn(f.row(3)->find("bLeft")));
  f.run.run(600);
  // The header lands at index 2, just before "Цезарь", which takes "Винегрет" with it into the new
  // section.
  EXPECT_EQ(f.names(), (std::vector<std::string>{"Салаты", "Оливье", "Раздел", "Цезарь", "Винегрет"}));
  EXPECT_EQ(f.file()[2]["typo"], "header");
  // "+" on "Оливье" puts an entry right after it.
  ASSERT_TRUE(f.run.tapOn(f.row(2)->find("bRight")));
  f.run.run(600);
  EXPECT_EQ(f.names(),
            (std::vector<std::string>{"Салаты", "Оливье", "Товар", "Раздел", "Цезарь", "Винегрет"}));
  // The new entry follows "Оливье" at index 2 and pushes the header to 3. Its options start as an
  // empty array; the two option records appear once the entry editor has been closed.
  auto rec = f.file()[2];
  EXPECT_EQ(rec["typo"], "rec");
  EXPECT_EQ(rec["active"], 1);
  EXPECT_EQ(rec["used"], 0);
  EXPECT_EQ(rec["options"], Value::array());
}

TEST(GoodsList, TwoQuickDeletesRemoveExactlyThoseTwo) {
  GoodsFixture f(kTwoSections);
  // Both rows are fetched before the first delete, so the second tap uses a row found while the
  // list was whole.
  auto* oliv = f.row(2);
  auto* vineg = f.row(4);
  ASSERT_TRUE(oliv && vineg);
  ASSERT_TRUE(f.run.tapOn(vineg->find("bDel")));
  f.run.run(50);  // the first still fading
  ASSERT_TRUE(f.run.tapOn(oliv->find("bDel")));
  // Read without waiting: each delete must reach the file at the tap, not at the end of its fade.
  EXPECT_EQ(f.names(), (std::vector<std::string>{"Салаты", "Цезарь"}));
  // Closing before the fades end loses nothing.
  f.editor.get()->close();
  f.run.run(600);
  EXPECT_EQ(f.names(), (std::vector<std::string>{"Салаты", "Цезарь"}));
  // Closing in the middle of a fade must not bring a record back in memory either.
  EXPECT_EQ(f.run.app->booking->ITEMS_OBJ.size(), 2u);
}

TEST(GoodsList, AWithdrawnEntryShowsAtHalfAlpha) {
  GoodsFixture f(kTwoSections);
  // Id 2 has active 0 and is dimmed; the active entry and the header are not.
  EXPECT_DOUBLE_EQ(f.row(2)->find("name")->alpha, 0.5);
  EXPECT_DOUBLE_EQ(f.row(3)->find("name")->alpha, 1);
  EXPECT_DOUBLE_EQ(f.row(1)->find("name")->alpha, 1);
}

TEST(GoodsList, TheBackButtonClosesItAndNoListMeansAnEmptyArea) {
  // No "items.json" in the documents nor in the resources.
  testsup::LinkedResources res(LIVENTA_SOURCE_DIR);
  // The file is taken out of a linked set of resources made for this test, which is declared
  // before the run so that it outlives the app using it.
  res.remove("data/ru/_interface/items.json");
  BookingRun run({.resources = res.path()});
  ASSERT_FALSE(std::filesystem::exists(run.documents("items.json")));
  eng::Weak<GoodsList> editor = &openWindow<GoodsList>(run.host(), *run.app);
  run.run(100);
  ASSERT_TRUE(editor.get());
  EXPECT_TRUE(run.shows("Меню"));
  // With no list there is no record set at all, unlike an empty list, which still shows its bottom
  // plus. Opening the editor must not create the file either.
  EXPECT_FALSE(editor.get()->records());
  EXPECT_FALSE(run.shows("+"));
  EXPECT_FALSE(std::filesystem::exists(run.documents("items.json")));
  ASSERT_TRUE(run.line("tap \"<\""));
  // The weak handle empties when the window closes, which is how the test sees that it is gone.
  EXPECT_FALSE(editor.get());
  EXPECT_FALSE(run.shows("Меню"));
}

TEST(Recordset, DestroyedWhileARowFadesNothingRuns) {
  BookingRun run({.items = kTwoSections});
  int events = 0;
  std::vector<RecPtr> recs;
  // Each record is copied into its own shared value, so the set under test works apart from the
  // app's list.
  for (auto& r : run.app->booking->ITEMS_OBJ) recs.push_back(std::make_shared<Value>(r));
  auto& set =
      run.host().insert(std::make_unique<Recordset>(*run.app, 600, recs, 60, [&](const RecordsetEvent&) {
        ++events;
        return Value();
      }));
  set.del(3);
  // Counted after the delete, as events sent by the delete itself are allowed. What must not come
  // is one sent after the set is destroyed.
  int before = events;
  set.removeSelf();
  // Completes the deferred removal while the row is still fading; the run that follows is longer
  // than the fade.
  eng::flushRemoved();
  run.run(1000);
  EXPECT_EQ(events, before);
}

TEST(Recordset, TheLightModeListsActiveEntriesWithAnOptionOnAndBrowseAlsoWithdrawnOnes) {
  BookingRun run;
  Value list = Value::parse(kTwoSections);
  // Gives id 4 an option that is on, making it the one record that is both active and has
  // something to offer.
  list[3]["options"] = Value::array({Value{{"status", true}, {"unit", 1}, {"val", 1}, {"price", 10}}});
  std::vector<RecPtr> recs;
  for (auto& r : list) recs.push_back(std::make_shared<Value>(r));
  auto ids = [&](RecordsetMode m) {
    // Never put on the stage and given no callback: only the selection made for the mode matters
    // here.
    Recordset set(*run.app, 600, recs, 60, nullptr, m);
    std::vector<int> out;
    for (auto& r : set.getData()) out.push_back((*r)["id"]);
    return out;
  };
  EXPECT_EQ(ids(RecordsetMode::Full), (std::vector<int>{1, 2, 3, 4}));
  // The light mode drops id 2 as withdrawn and id 3 for want of an option. Browse takes id 2 back,
  // because its option is on. The header stays out of both, with no listed entry left under it but
  // still one in the full mode.
  EXPECT_EQ(ids(RecordsetMode::Light), (std::vector<int>{4}));
  EXPECT_EQ(ids(RecordsetMode::Browse), (std::vector<int>{2, 4}));
}

// Gives null when no entry editor is open, so the tests use it for both the opening and the
// closing.
EditRecWin* entryEditor(BookingRun& run) { return dynamic_cast<EditRecWin*>(run.host().find("EditRecWin")); }

TEST(EditRecWin, AnUntouchedNewEntryStoresTwoOptionsOff) {
  GoodsFixture f("[]");
  ASSERT_TRUE(f.run.line("tap \"+\""));
  f.run.run(600);
  ASSERT_TRUE(f.run.line("tap \"Товар\""));
  ASSERT_TRUE(entryEditor(f.run));
  EXPECT_TRUE(f.run.shows("Правка товара"));
  ASSERT_TRUE(f.run.shot("edit-rec-win"));
  ASSERT_TRUE(f.run.tapOn(entryEditor(f.run)->find("bBack")));
  EXPECT_FALSE(entryEditor(f.run));
  // The entry had no options at all; closing the editor untouched fills in two, both off and with
  // unit 1.
  Value off = Value{{"status", false}, {"unit", 1}, {"val", 0}, {"price", 0}};
  auto rec = f.file()[0];
  EXPECT_EQ(rec["name"], "Товар");
  EXPECT_EQ(rec["active"], 1);
  EXPECT_EQ(rec["options"], Value::array({off, off}));
  EXPECT_EQ(f.run.app->booking->ITEMS_OBJ, f.file());
}

TEST(EditRecWin, TypedValuesTheUnitAndTheSwitchesReachTheFileAndTheRow) {
  GoodsFixture f(kTwoSections);
  ASSERT_TRUE(f.run.line("tap \"Цезарь\""));
  auto* w = entryEditor(f.run);
  ASSERT_TRUE(w);
  // Both options start off: only their dimmed plates show.
  EXPECT_FALSE(w->optionOn(0));
  EXPECT_FALSE(w->find("unit1")->isVisible);
  EXPECT_DOUBLE_EQ(w->find("option1")->alpha, 0.2);
  // A tap on the dimmed plate switches the option on, which shows its controls and raises the
  // plate's alpha from 0.2 to 0.3.
  ASSERT_TRUE(f.run.tapOn(w->find("option1")));
  EXPECT_TRUE(w->optionOn(0));
  EXPECT_TRUE(w->find("unit1")->isVisible);
  EXPECT_DOUBLE_EQ(w->find("option1")->alpha, 0.3);
  ASSERT_TRUE(f.run.script({"clear @nameField", "type @nameField \"Цезарь с курицей\"", "clear @val1",
                            "type @val1 \"200\"", "clear @price1", "type @price1 \"1 350\""}));
  // A cast to a reference throws if the control is of another type, so a wrong lookup cannot pass
  // unnoticed.
  auto& unit = dynamic_cast<StepperObjects&>(*w->find("unit1"));
  ASSERT_TRUE(f.run.tapOn(&unit.bPlus()));
  EXPECT_EQ(unit.getValue(), 2);
  ASSERT_TRUE(f.run.tapOn(w->find("switch")));  // withdrawn
  ASSERT_TRUE(f.run.tapOn(w->find("bBack")));
  f.run.run(100);
  auto rec = f.file()[2];
  EXPECT_EQ(rec["name"], "Цезарь с курицей");
  EXPECT_EQ(rec["active"], 0);
  // The space in "1 350" is dropped, and one step of the stepper takes the unit from 1 to 2.
  // Values are stored as numbers, not as the typed text.
  EXPECT_EQ(rec["options"][0], (Value{{"status", true}, {"unit", 2}, {"val", 200}, {"price", 1350}}));
  EXPECT_EQ(rec["options"][1]["status"], false);
  // The row in the list behind takes on the withdrawn look without the list being opened again.
  EXPECT_DOUBLE_EQ(f.row(3)->find("name")->alpha, 0.5);
}

// A list as an older editor or a hand left it: a decimal comma and a record
// without a number. An edit keeps both, and the file as it was stays aside.
TEST(EditRecWin, ADecimalCommaAndARecordWithoutAnIdSurviveAnEdit) {
  const char* handMade =
      R"([{"id":1,"name":"Напитки","typo":"header","active":1,"used":0,"options":[]},)"
      R"({"id":5,"name":"Морс","typo":"rec","active":1,"used":0,"options":[{"status":true,"unit":3,"val":"0,3","price":"150"},{"status":false,"unit":1,"val":0,"price":0}]},)"
      R"({"name":"Квас","typo":"rec","active":1,"used":0,"options":[]}])";
  GoodsFixture f(handMade);
  EXPECT_TRUE(f.run.shows("Квас"));
  ASSERT_TRUE(f.run.line("tap \"Морс\""));
  ASSERT_TRUE(entryEditor(f.run));
  // The text "0,3" is shown with a point, so the comma is read as a decimal sign and not cut off.
  EXPECT_TRUE(f.run.line("expect field @val1 \"0.3\""));
  ASSERT_TRUE(f.run.tapOn(entryEditor(f.run)->find("bBack")));
  f.run.run(100);
  Value file = f.file();
  ASSERT_EQ(file.size(), 3u);
  // Closing turns both strings into numbers: "0,3" becomes 0.3 and "150" becomes 150. The record
  // without an id gets a whole number.
  EXPECT_EQ(file[1]["options"][0]["val"], 0.3);
  EXPECT_EQ(file[1]["options"][0]["price"], 150);
  EXPECT_EQ(file[2]["name"], "Квас");
  EXPECT_TRUE(file[2]["id"].is_number_integer());
  // The copy put aside must match the original byte for byte.
  EXPECT_EQ(testsup::readFile(f.run.documents("items.json.bad")), handMade);
  // The next change finds a clean file: nothing more goes aside.
  ASSERT_TRUE(f.run.tapOn(f.row(5)->find("bRight")));
  f.run.run(600);
  EXPECT_EQ(f.file().size(), 4u);
  EXPECT_FALSE(std::filesystem::exists(f.run.documents("items.json.bad2")));
}

// "х" fades the row out; until it is gone its buttons and plate do nothing.
TEST(GoodsList, ARowFadingOutTakesNoTaps) {
  GoodsFixture f(kTwoSections);
  auto* cezar = f.row(3);
  ASSERT_TRUE(cezar);
  ASSERT_TRUE(f.run.tapOn(cezar->find("bDel")));
  f.run.run(50);
  // The harness still finds and taps these controls; it is the row that must ignore them.
  // Otherwise an entry, a section or the entry editor would appear, which the checks at the end
  // rule out.
  ASSERT_TRUE(f.run.tapOn(cezar->find("bRight")));
  ASSERT_TRUE(f.run.tapOn(cezar->find("bLeft")));
  ASSERT_TRUE(f.run.tapOn(cezar->find("plate")));
  f.run.run(600);
  EXPECT_EQ(f.names(), (std::vector<std::string>{"Салаты", "Оливье", "Винегрет"}));
  EXPECT_FALSE(entryEditor(f.run));
}

TEST(EditRecWin, SwitchingAnOptionOffHidesItsControlsAndKeepsItsValuesOff) {
  GoodsFixture f(kTwoSections);
  ASSERT_TRUE(f.run.line("tap \"Оливье\""));
  auto* w = entryEditor(f.run);
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->optionOn(0));
  EXPECT_TRUE(f.run.line("expect field @val1 \"200\""));
  // A withdrawn entry's switch starts in its off look.
  EXPECT_FALSE(dynamic_cast<SwitchDot&>(*w->find("switch")).getValue());
  // The switch disappears together with its option, since the plate is what turns the option on
  // again.
  ASSERT_TRUE(f.run.tapOn(w->find("switch1")));
  EXPECT_FALSE(w->optionOn(0));
  EXPECT_FALSE(w->find("switch1")->isVisible);
  EXPECT_DOUBLE_EQ(w->find("option1")->alpha, 0.2);
  ASSERT_TRUE(f.run.tapOn(w->find("bBack")));
  auto rec = f.file()[1];
  // Just the status changes. Unit 2, value 200 and price 290 stay stored for when the option is
  // switched on again.
  EXPECT_EQ(rec["options"][0], (Value{{"status", false}, {"unit", 2}, {"val", 200}, {"price", 290}}));
  EXPECT_EQ(rec["active"], 0);
}

TEST(EditRecWin, AHeaderHasNoSwitchAndStaysActive) {
  // The header starts with active 0 on purpose: with no switch to bring it back, closing the
  // editor has to store it as 1.
  GoodsFixture f(R"([{"id":1,"name":"Салаты","typo":"header","active":0,"used":0,"options":[]}])");
  ASSERT_TRUE(f.run.line("tap \"Салаты\""));
  auto* w = entryEditor(f.run);
  ASSERT_TRUE(w);
  EXPECT_TRUE(f.run.shows("Правка названия группы"));
  EXPECT_FALSE(w->find("switch")->isVisible);
  EXPECT_FALSE(w->find("option1"));
  ASSERT_TRUE(f.run.script({"clear @nameField", "type @nameField \"Горячее\""}));
  ASSERT_TRUE(f.run.tapOn(w->find("bBack")));
  EXPECT_EQ(f.file()[0]["name"], "Горячее");
  EXPECT_EQ(f.file()[0]["active"], 1);
  // A header keeps its empty options, unlike an entry, which gets two on closing.
  EXPECT_EQ(f.file()[0]["options"], Value::array());
}

}  // namespace
}  // namespace app::booking
