// The rental maintenance screens end to end: element prices and section kinds.
#include <gtest/gtest.h>

#include "model/rental/Tables.h"
#include "tests/e2e/rental/RentalRun.h"
#include "tests/support/Files.h"
#include "tests/support/RunQueries.h"
#include "view/screens/rental/LayerOrder.h"
#include "view/ui/cont/ScrollBox.h"
#include "view/ui/panel/HeaderSplit.h"
#include "view/ui/text/Text.h"

namespace app::e2e {
namespace {

class RentalEditors : public ::testing::Test {
 protected:
  RentalRun run;
  void SetUp() override { ASSERT_TRUE(run.line("wait 3000")); }
  // A tap at the centre of a row's child of the editor's list.
  ::testing::AssertionResult tapRow(const std::string& rowId, const std::string& child) {
    // The row is looked up by id in the list and the child by name inside the row. Each missing
    // step gives a failure with its name, so a wrong id is not taken for a tap without effect.
    auto* list = dynamic_cast<ScrollBox*>(run.rt->currentView()->find("list"));
    if (!list) return ::testing::AssertionFailure() << "no list";
    auto* row = dynamic_cast<eng::Group*>(list->getById(rowId));
    auto* o = row ? row->find(child) : nullptr;
    if (!o) return ::testing::AssertionFailure() << "no " << rowId << "." << child;
    auto b = o->contentBounds();
    return run.line("tap " + std::to_string((b.xMin + b.xMax) / 2) + " " +
                    std::to_string((b.yMin + b.yMax) / 2));
  }
  // Reads the kinds from disk. The check is an EXPECT because GoogleTest's ASSERT macros can't be
  // used in a function that returns a value; an empty table is handed back when parsing fails.
  rental::Sections savedKinds() {
    auto k = rental::parseSections(testsup::readFile(run.documents("sections.json")));
    EXPECT_TRUE(k);
    return k ? *k : rental::Sections{};
  }
};

TEST_F(RentalEditors, PriceEditRelabelsTheRowAndKeepsTheTypedText) {
  ASSERT_TRUE(
      run.script({"open stock", "wait 700", R"(tap "ЦЕНЫ")", "wait 700", R"(tap "Диагональная связь")",
                  "wait 100", R"(clear "Название")", R"(type "Название" "Связь диагональная")",
                  R"(clear "Цена")", R"(type "Цена" "150")", R"(tap "OK")", "wait 100",
                  R"(expect text "Связь диагональная")", R"(expect text "150")"}));
  // The file is read after the labels were checked, so the edit is proved both on the screen and
  // on disk. The price stays a text, exactly as typed.
  auto lesa = rental::parseLesa(testsup::readFile(run.documents("lesa.json")));
  ASSERT_TRUE(lesa);
  EXPECT_EQ((*lesa)[2].name, "Связь диагональная");
  EXPECT_EQ((*lesa)[2].price, "150");  // the text typed

  // A price that is no number keeps the earlier one; the name is still taken.
  ASSERT_TRUE(
      run.script({R"(tap "Связь диагональная")", "wait 100", R"(clear "Название")",
                  R"(type "Название" "Связь")", R"(clear "Цена")", R"(tap "OK")", "wait 100",
                  R"(expect notice "Цена не изменена: введите число" critic)", R"(expect text "Связь")"}));
  lesa = rental::parseLesa(testsup::readFile(run.documents("lesa.json")));
  EXPECT_EQ((*lesa)[2].name, "Связь");
  EXPECT_EQ((*lesa)[2].price, "150");
}

TEST_F(RentalEditors, AnEntryAddedToAKindOfFourGivesAFifthRow) {
  // The raw string needs its own delimiter x, since the label ends in a bracket followed by a
  // quote, which would close a plain raw string too early.
  ASSERT_TRUE(run.script({"open stock", "wait 700", R"x(tap "СЕКЦИИ\n(заводские настройки)")x", "wait 700"}));
  // "Ярус" holds three entries in the factory table; add one to make four first.
  ASSERT_TRUE(run.script({R"(tap "Ярус")", "wait 700", R"(tap "+")", "wait 700", R"(tap "Ригель ограждения")",
                          R"(tap "ОК")", "wait 700"}));
  ASSERT_EQ(savedKinds().find("section")->items.size(), 4u);
  // One step up in the dialog makes the count 2, shown as "2шт." in the new row. The new entry is
  // added at the end, where the check on back() looks for it.
  ASSERT_TRUE(run.script({R"(tap "+")", "wait 700", R"(tap "Рама с лестницей")",
                          "tap @overlay.LayerRecEdit.stepper.bPlus", R"(tap "ОК")", "wait 700",
                          R"(expect text "Рама с лестницей\n2шт.")"}));
  auto kinds = savedKinds();
  ASSERT_EQ(kinds.find("section")->items.size(), 5u);
  EXPECT_EQ(kinds.find("section")->items.back().id, 1);
  ASSERT_TRUE(run.script({R"(tap "<")", "wait 700", "expect screen sections"}));
  auto* row = run.rt->scenes.current()->view()->find("kind_section");
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(testsup::shows(*run.rt, "5"));
}

TEST_F(RentalEditors, CancelledPickersChangeNothing) {
  ASSERT_TRUE(run.script({"open sections", "wait 700", R"(tap "Ярус")", "wait 700"}));
  // Comparing the whole text also catches a rewrite that keeps the number of entries but changes
  // their counts or order.
  const std::string before = testsup::readFile(run.documents("sections.json"));
  ASSERT_TRUE(run.script({R"(tap "+")", "wait 700", R"(tap "Отменить")", "wait 700"}));
  ASSERT_TRUE(tapRow("rec_2", "bg"));
  // An element is chosen before the cancel, so the choice itself must not be stored until it is
  // confirmed.
  ASSERT_TRUE(run.script({"wait 700", R"(tap "Ригель ограждения")", R"(tap "Отменить")", "wait 700"}));
  EXPECT_EQ(testsup::readFile(run.documents("sections.json")), before);
  EXPECT_EQ(savedKinds().find("section")->items.size(), 3u);
}

TEST_F(RentalEditors, EditOrderDeletesExactlyTheTappedEntry) {
  // Four entries, the first and the last of one element.
  ASSERT_TRUE(run.script({"open sections", "wait 700", R"(tap "Ярус")", "wait 700", R"(tap "+")", "wait 700",
                          R"(tap "Рама проходная")", R"(tap "ОК")", "wait 700"}));
  auto kinds = savedKinds();
  // Copied before the deletes, as the later checks compare what is left with these original
  // positions.
  auto items = kinds.find("section")->items;
  ASSERT_EQ(items.size(), 4u);
  ASSERT_TRUE(run.script({"open editOrder", "wait 700"}));
  // The rows of the four entries run from rec_2 to rec_5, so rec_3 is items[1].
  ASSERT_TRUE(tapRow("rec_3", "bDel"));
  ASSERT_TRUE(run.line("wait 100"));
  // auto copies the entries out of the temporary table, which is gone at the end of this
  // statement; a reference would be left dangling.
  auto after = savedKinds().find("section")->items;
  ASSERT_EQ(after.size(), 3u);
  EXPECT_EQ(after[0], items[0]);
  EXPECT_EQ(after[1], items[2]);
  EXPECT_EQ(after[2], items[3]);
  // The last row lists the same element as the first: the last entry goes.
  ASSERT_TRUE(tapRow("rec_5", "bDel"));
  ASSERT_TRUE(run.line("wait 100"));
  auto last = savedKinds().find("section")->items;
  ASSERT_EQ(last.size(), 2u);
  EXPECT_EQ(last[0], items[0]);
  EXPECT_EQ(last[1], items[2]);
}

}  // namespace
}  // namespace app::e2e

namespace app::e2e {
namespace {

TEST(RentalEditorsThenCount, ACountUsesTheEditedKindsAndPrices) {
  RentalRun run;
  // Both edits are made before "open count", so the calculation has to use the stored tables and
  // not the factory ones.
  ASSERT_TRUE(run.script({"wait 3000", "open sections", "wait 700", R"(tap "Торец верха")", "wait 700",
                          R"(tap "+")", "wait 700", R"(tap "Рама с лестницей")", R"(tap "ОК")", "wait 700",
                          "open prices", "wait 700", R"(tap "Рама с лестницей")", "wait 100",
                          R"(clear "Цена")", R"(type "Цена" "100")", R"(tap "OK")", "wait 100"}));
  // The centimetres of the length stay empty here, and the count is still accepted; it is the
  // metres that must be filled in.
  ASSERT_TRUE(
      run.script({"open count", "wait 700", R"(tap "--- Высота ---")", R"(type @hm "4")", R"(type @hcm "50")",
                  R"(tap "--- Длина ---")", R"(type @wm "6")", R"(tap "РАССЧИТАТЬ")", "wait 100",
                  // 56 pieces of the factory kinds and the one added to the top's end face.
                  R"(expect text "57 эл.")", R"(tap "Смета")", "wait 100"}));
  auto* order = dynamic_cast<rental::LayerOrder*>(run.layer("LayerOrder"));
  ASSERT_NE(order, nullptr);
  EXPECT_NE(order->parts().txt1()->getText().find("57 эл."), std::string::npos);
  const std::string rent = order->parts().txt2()->getText();
  // 771 roubles with the factory prices: 3 pieces at 45 become 4 at 100.
  EXPECT_EQ(rent, "1036 ₽") << rent;
}

}  // namespace
}  // namespace app::e2e

namespace app::e2e {
namespace {

TEST(RentalEditorsEmpty, SectionsWithoutKindsShowAnEmptyList) {
  RentalRun run;
  // Written before the start-up wait, so the app begins with a valid table that holds no kinds. It
  // must be taken as empty and not be replaced by the factory one, which would show "Ярус".
  ASSERT_TRUE(run.rt->fs.writeAtomic(run.documents("sections.json"), "{}"));
  ASSERT_TRUE(run.script({"wait 3000", "open sections", "wait 700", "expect screen sections",
                          R"(expect no-text "Ярус")", R"(tap "<")", "wait 700", "expect screen stock"}));
}

}  // namespace
}  // namespace app::e2e
