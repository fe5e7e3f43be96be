// The event menu windows on a fixture scene: the section chooser, the option
// and count windows and the menu editor, by taps and typed fields.
#include <gtest/gtest.h>

#include "engine/host/LayoutCheck.h"

#include "tests/view/screens/booking/BookingRun.h"
#include "view/screens/booking/ChooseRecWin.h"
#include "view/screens/booking/EditCountWin.h"
#include "view/screens/booking/MenuBrowse.h"
#include "view/screens/booking/MenuBrowseFolders.h"
#include "view/screens/booking/MenuList.h"
#include "view/screens/booking/Recordset.h"

namespace app::booking {
namespace {

using bookingtest::BookingRun;

// Entries 2 to 4 stand after the header "Горячее", and the tests reach them through it. Id 2 has
// one option with status true, id 3 has two and id 4 is inactive. A menu line numbers its options
// from 1 over the whole array, so option 2 of id 2 is 200 for 350, with the inactive option
// counted as 1.
const char* kGoods =
    R"([{"id":1,"name":"Горячее","typo":"header","active":1,"used":0,"options":[]},)"
    R"({"id":2,"name":"Плов","typo":"rec","active":1,"used":0,"options":[{"status":false,"unit":1,"val":0,"price":0},{"status":true,"unit":2,"val":200,"price":350}]},)"
    R"({"id":3,"name":"Суп","typo":"rec","active":1,"used":0,"options":[{"status":true,"unit":2,"val":300,"price":250},{"status":true,"unit":3,"val":0.5,"price":400}]},)"
    R"({"id":4,"name":"Рагу","typo":"rec","active":0,"used":0,"options":[{"status":true,"unit":2,"val":250,"price":300},{"status":false,"unit":1,"val":0,"price":0}]},)"
    R"({"id":5,"name":"Пусто","typo":"header","active":1,"used":0,"options":[]}])";

// Opens the menu editor over a given menu. The close callback captures this, so the fixture must
// stay at the address where it was built.
struct MenuFixture {
  explicit MenuFixture(Value menu = Value::array()) : run({.items = kGoods}) {
    // The editor and the test hold the same vector. It has to start with the ids already in the
    // menu; the tests later read it through chosen to see ids come and go.
    auto ids = std::make_shared<std::vector<Value>>();
    for (auto& l : menu) ids->push_back(l["id"]);
    chosen = ids;
    editor = &openWindow<MenuList>(
        run.host(), *run.app, menu, [this](const Value& m) { result = m; }, ids);
    run.run(100);
  }
  // "+" under the lines, then the section "Горячее".
  ::testing::AssertionResult toSection() {
    return run.script({"tap \"+\"", "wait 50", "tap \"Горячее\"", "wait 50"});
  }
  BookingRun run;
  eng::Weak<MenuList> editor;
  ChosenIds chosen;
  // Empty until the editor closes, so asserting it first proves that the callback ran.
  std::optional<Value> result;
};

TEST(MenuWindows, OneActiveOptionGoesStraightToTheCountAndAddsARow) {
  MenuFixture f;
  ASSERT_TRUE(f.toSection());
  ASSERT_TRUE(f.run.shot("menu-section"));
  ASSERT_TRUE(f.run.line("tap \"Плов\""));
  f.run.run(50);
  EXPECT_TRUE(f.run.line("expect field \"Количество\" \"1\""));
  ASSERT_TRUE(f.run.script(
      {"clear \"Количество\"", "type \"Количество\" \"3\"", "type \"Комментарий\" \"без лука\""}));
  ASSERT_TRUE(f.run.shot("menu-count"));
  ASSERT_TRUE(f.run.script({"tap \"OK\"", "wait 600"}));
  EXPECT_TRUE(f.run.shows("Плов, 200 гр, 350 ₽\n* без лука"));
  EXPECT_TRUE(f.run.shows("3 шт"));
  EXPECT_FALSE(f.run.rt->stage.sceneLayer().findPath("MenuBrowseFolders"));
  ASSERT_TRUE(f.run.shot("menu-list"));
  ASSERT_TRUE(f.run.line("tap \"<\""));
  ASSERT_TRUE(f.result);
  ASSERT_EQ(f.result->size(), 1u);
  const Value& line = (*f.result)[0];
  EXPECT_EQ(line["id"], 2);
  EXPECT_EQ(line["option"], 2);
  EXPECT_EQ(line["count"], 3);
  EXPECT_EQ(line["comm"], "без лука");
  // The line carries the inactive option too. Option number 2 counts through the full array and
  // would point past the end if the inactive one were dropped.
  EXPECT_EQ(line["options"].size(), 2u);
}

TEST(MenuWindows, ACountOfZeroAddsNothingAndReturnsToTheHeaders) {
  MenuFixture f;
  ASSERT_TRUE(f.toSection());
  // This entry has two active options, so the option window comes before the count.
  ASSERT_TRUE(f.run.script({"tap \"Суп\"", "wait 50"}));
  ASSERT_TRUE(f.run.shot("menu-options"));
  ASSERT_TRUE(f.run.script({"tap \"300 гр\"", "wait 50", "clear \"Количество\"", "type \"Количество\" \"0\"",
                            "tap \"OK\"", "wait 50"}));
  EXPECT_TRUE(f.run.shows("Горячее"));
  EXPECT_TRUE(f.run.shows("Пусто"));
  EXPECT_FALSE(f.run.shows("Суп"));
  // A zero must leave no trace in either place: an id left in the shared list would keep the entry
  // out of the chooser although the menu has no line for it.
  EXPECT_TRUE(f.editor.get()->records()->getData().empty());
  EXPECT_TRUE(f.chosen->empty());
}

TEST(MenuWindows, CancelInTheCountWindowReturnsToTheOptions) {
  MenuFixture f;
  ASSERT_TRUE(f.toSection());
  ASSERT_TRUE(
      f.run.script({"tap \"Суп\"", "wait 50", "tap \"0.5 л\"", "wait 50", "tap \"Отмена\"", "wait 50"}));
  // One text from each option, the amount of the first and the price of the second, so both rows
  // must be back.
  EXPECT_TRUE(f.run.shows("300 гр"));
  EXPECT_TRUE(f.run.shows("400 ₽"));
}

TEST(MenuWindows, AnEmptyCountShowsTheFailureNoticeAndKeepsTheWindow) {
  MenuFixture f;
  ASSERT_TRUE(f.toSection());
  // An empty field is not the same as 0: zero closes the window without a row, while empty text
  // raises a notice and leaves the window open. The preset 1 is cleared to get there.
  ASSERT_TRUE(f.run.script({"tap \"Плов\"", "wait 50", "clear \"Количество\"", "tap \"OK\"", "wait 50"}));
  EXPECT_TRUE(f.run.line("expect notice \"Введите количество\" critic"));
  EXPECT_TRUE(f.run.shows("Отмена"));
}

TEST(MenuWindows, AChosenEntryIsNotOfferedUntilItsLineIsDeleted) {
  MenuFixture f;
  ASSERT_TRUE(f.toSection());
  ASSERT_TRUE(f.run.script({"tap \"Плов\"", "wait 50", "tap \"OK\"", "wait 50"}));
  ASSERT_TRUE(f.toSection());
  EXPECT_FALSE(f.run.shows("Плов"));
  EXPECT_TRUE(f.run.shows("Суп"));
  // Withdrawn entries are not offered either.
  EXPECT_FALSE(f.run.shows("Рагу"));
  ASSERT_TRUE(f.run.script({"tap \"<\"", "wait 50", "tap \"<\"", "wait 50"}));
  // rowOf takes the entry's id, not a position: the list has a single row here and 2 is the id of
  // "Плов".
  auto* row = f.editor.get()->records()->rowOf(2);
  ASSERT_TRUE(row);
  ASSERT_TRUE(f.run.tapOn(row->find("bDel")));
  f.run.run(600);
  // Deleting the row must also take the id out of the shared list, or the entry would stay hidden
  // in the chooser.
  EXPECT_TRUE(f.chosen->empty());
  ASSERT_TRUE(f.toSection());
  EXPECT_TRUE(f.run.shows("Плов"));
}

TEST(MenuWindows, ACountTypedWithACommaIsStoredAsANumber) {
  Value line = Value::parse(kGoods)[1];
  line["option"] = 2;
  line["count"] = 1;
  line["comm"] = "";
  MenuFixture f(Value::array({line}));
  EXPECT_TRUE(f.run.shows("1 шт."));
  ASSERT_TRUE(f.run.script({"tap \"Плов, 200 гр, 350 ₽\"", "wait 50", "clear \"Количество\"",
                            "type \"Количество\" \"2,5\"", "type \"Комментарий\" \"острый\"", "tap \"OK\"",
                            "wait 50"}));
  EXPECT_TRUE(f.run.shows("2.5 шт."));
  // An edited row shows its comment in brackets after a space, where a newly added row has an
  // asterisk before it.
  EXPECT_TRUE(f.run.shows("Плов, 200 гр, 350 ₽\n( острый)"));
  f.editor.get()->finish();
  ASSERT_TRUE(f.result);
  // The typed "2,5" has to end as the number 2.5; a stored string would not compare equal to it.
  EXPECT_EQ((*f.result)[0]["count"], 2.5);
}

TEST(MenuWindows, ALineOfAWithdrawnEntrySurvivesReopening) {
  Value line = Value::parse(kGoods)[3];  // "Рагу", withdrawn
  line["option"] = 1;
  line["count"] = 4;
  line["comm"] = "";
  MenuFixture f(Value::array({line}));
  EXPECT_TRUE(f.run.shows("4 шт."));
  f.editor.get()->finish();
  ASSERT_TRUE(f.result);
  EXPECT_EQ(f.result->size(), 1u);
}

TEST(MenuWindows, TheBackButtonInASectionReturnsToTheHeadersAndAtTheTopCloses) {
  MenuFixture f;
  ASSERT_TRUE(f.run.script({"tap \"+\"", "wait 50", "tap \"Пусто\"", "wait 50"}));
  EXPECT_FALSE(f.run.shows("Горячее"));
  ASSERT_TRUE(f.run.script({"tap \"<\"", "wait 50"}));
  EXPECT_TRUE(f.run.shows("Горячее"));
  ASSERT_TRUE(f.run.script({"tap \"<\"", "wait 50"}));
  EXPECT_TRUE(f.run.shows("Меню мероприятия"));
  EXPECT_TRUE(f.editor.get()->records()->getData().empty());
}

TEST(MenuWindows, TheOneListChooserOffersActiveEntriesNotChosenYet) {
  BookingRun run({.items = kGoods});
  // Id 3 counts as chosen from the start, so it drops out although it is active; id 4 drops out
  // because it is inactive.
  auto ids = std::make_shared<std::vector<Value>>(std::vector<Value>{3});
  std::optional<MenuChoice> got;
  openWindow<MenuBrowse>(
      run.host(), *run.app,
      [&](const std::string& ev, const MenuChoice& c) {
        EXPECT_EQ(ev, "addRec");
        got = c;
      },
      ids);
  run.run(50);
  EXPECT_TRUE(run.shows("Плов"));
  EXPECT_FALSE(run.shows("Суп"));
  EXPECT_FALSE(run.shows("Рагу"));
  EXPECT_TRUE(run.shows("0шт 0 ₽\n200гр 350 ₽"));
  ASSERT_TRUE(run.shot("menu-browse"));
  ASSERT_TRUE(run.script({"tap \"Плов\"", "wait 50", "clear \"Количество\"", "type \"Количество\" \"2\"",
                          "tap \"OK\"", "wait 50"}));
  ASSERT_TRUE(got);
  EXPECT_EQ(got->option, 2);
  EXPECT_EQ(got->count, 2);
  // The chooser itself appends the new id to the shared list, behind the one that was there.
  EXPECT_EQ(*ids, (std::vector<Value>{3, 2}));
  EXPECT_FALSE(run.shows("Добавить в меню"));
}

TEST(MenuWindows, TheCountWindowWithoutCommentGivesTheDigitsAsAWholeNumber) {
  BookingRun run;
  std::optional<double> got;
  Value param;
  openWindow<EditCountWin>(
      run.host(), *run.app, 5,
      [&](std::optional<double> n, const Value& p) {
        got = n;
        param = p;
      },
      Value("line"));
  run.run(50);
  EXPECT_TRUE(run.line("expect field \"Количество\" \"5\""));
  ASSERT_TRUE(run.shot("count-window"));
  ASSERT_TRUE(run.script({"clear \"Количество\"", "tap \"OK\"", "wait 50"}));
  EXPECT_TRUE(run.line("expect notice \"Введите количество\" critic"));
  ASSERT_TRUE(run.script({"type \"Количество\" \"12\"", "tap \"OK\"", "wait 50"}));
  // An unset optional differs from 12, so this also fails when the callback did not run.
  EXPECT_EQ(got, 12);
  EXPECT_EQ(param, "line");
}

Value longLine() {
  Value line = Value::parse(kGoods)[1];
  line["name"] = "Бефстроганов с пюре и овощами на гриле";
  line["option"] = 2;
  line["count"] = 12;
  line["comm"] = "без лука";
  return line;
}

TEST(MenuWindows, ALongNameWrapsBeforeItsCount) {
  MenuFixture f(Value::array({longLine()}));
  EXPECT_TRUE(f.run.shows("12 шт."));
  EXPECT_TRUE(f.run.shot("menu-list-long-name"));
}

TEST(MenuWindows, TheLayoutCheckNamesACountMovedOntoItsName) {
  MenuFixture f(Value::array({longLine()}));
  const eng::TextObject *count = nullptr, *name = nullptr;
  for (auto* t : f.run.rt->harness.visibleTexts()) {
    if (t->text() == "12 шт.") count = t;
    // The row's text goes on after the name with option and price, so it is matched by its
    // beginning.
    if (t->text().rfind("Бефстроганов", 0) == 0) name = t;
  }
  ASSERT_TRUE(count && name);
  // Over the name's first line.
  auto* moved = const_cast<eng::TextObject*>(count);
  // Puts the count's left edge 40 to the right of the name's. With a name starting at 100 and a
  // count at 400, x changes by 100 + 40 - 400 = -260 and the count starts at 140.
  moved->x += name->contentBounds().xMin + 40 - count->contentBounds().xMin;
  f.run.rt->renderer.render(f.run.rt->stage);
  bool named = false;
  // Either text may be the one reported first, so both sides of the finding are compared; findings
  // of another kind do not count.
  for (auto& finding : eng::checkLayout(f.run.rt->stage, f.run.rt->renderer))
    named = named || ((finding.text == "12 шт." || finding.other == "12 шт.") &&
                      finding.what.find(" overlaps ") != std::string::npos);
  EXPECT_TRUE(named);
}

}  // namespace
}  // namespace app::booking
