// The small containers: list buttons, the load bar, lines of blocks, the
// picture radio row, the bulleted list, the header line and the template.
#include <gtest/gtest.h>

#include "tests/view/ui/ComponentTest.h"
#include "view/ui/button/Button.h"
#include "view/ui/cont/Class.h"
#include "view/ui/cont/HeaderLine.h"
#include "view/ui/cont/Lines.h"
#include "view/ui/cont/ListButtons.h"
#include "view/ui/cont/LoadBar.h"
#include "view/ui/cont/RadioRow.h"
#include "view/ui/cont/TextList.h"
#include "view/ui/panel/TextBar.h"
#include "view/ui/text/Text.h"

namespace app::test {
namespace {

// Adds nothing to the base fixture but gives these tests a suite name of their own.
class ContainersTest : public ComponentTest {};

TEST_F(ContainersTest, ListButtonsOfThreeAtRowHeight120) {
  std::vector<int> picked;
  auto& l = put(std::make_unique<ListButtons>(
                    app, 600, 0, std::vector<std::string>{"Один", "Два", "Три"},
                    [&](int p) { picked.push_back(p); }, 120.0),
                100, 100);
  // Three rows of 120. Each bar is 10 shorter than its row and starts 10 below the row's top,
  // giving 10, 130 and 250.
  EXPECT_DOUBLE_EQ(l.listBg().height(), 360);
  EXPECT_DOUBLE_EQ(l.listBg().alpha, 0.01);
  ASSERT_EQ(l.count(), 3);
  const double tops[] = {10, 130, 250};
  for (int i = 1; i <= 3; ++i) {
    EXPECT_DOUBLE_EQ(l.bar(i)->bg().height(), 110);
    EXPECT_DOUBLE_EQ(l.bar(i)->y, tops[i - 1]);
    EXPECT_DOUBLE_EQ(l.bar(i)->alpha, 1) << "all bright until the first choice";
  }
  // Picking pales the other bars' plates; every label stays whole.
  auto looks = [&](int pickedBar) {
    for (int i = 1; i <= 3; ++i) {
      EXPECT_DOUBLE_EQ(l.bar(i)->bg().alpha, i == pickedBar ? 1 : 0.7) << i;
      // The product is the label's effective alpha within the bar. Fading the whole bar in place
      // of its plate would make the label pale too and fail here.
      EXPECT_DOUBLE_EQ(l.bar(i)->alpha * l.bar(i)->text().alpha, 1) << i;
    }
  };
  // Choosing from code moves the highlight without calling the action, whereas the tap below does
  // both.
  l.setRadio(2, true);
  EXPECT_TRUE(picked.empty());
  looks(2);
  EXPECT_TRUE(run.tapOn(l.bar(3)->bg()));
  EXPECT_EQ(picked, std::vector<int>{3});
  looks(3);
}

TEST_F(ContainersTest, ListButtonsWithoutLabelsBuildNoBars) {
  auto& l = put(std::make_unique<ListButtons>(app, 600, 300, std::vector<std::string>{}, nullptr));
  EXPECT_EQ(l.count(), 0);
  EXPECT_EQ(l.numChildren(), 1);
  // With no bars and no action there is nothing to highlight, and the call must simply return.
  l.setRadio(1);
}

// A value handed to setValue and the horizontal scale the bar should end with.
struct LoadCase {
  double value, share;
};
class LoadBarTest : public ContainersTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadBarTest, FillsItsShareAfter1200ms) {
  auto& b = put(std::make_unique<LoadBar>(app, 400, 40));
  // The empty bar keeps a tiny scale instead of 0, and values of 0 or below end there too.
  EXPECT_DOUBLE_EQ(b.bar().xScale, 0.001);
  EXPECT_DOUBLE_EQ(b.bar().x, 10);
  // The 400 wide frame leaves a margin of 10 on both sides.
  EXPECT_DOUBLE_EQ(b.bar().width(), 380);
  b.setValue(GetParam().value);
  run.run(600);
  // Halfway through, the bar must not have gone beyond its target.
  EXPECT_LT(b.bar().xScale, GetParam().share + 1e-9);
  run.run(650);
  EXPECT_DOUBLE_EQ(b.bar().xScale, GetParam().share);
}

// Values up to 1 are taken as shares and larger ones as percentages, so 0.5 and 50 both fill half.
// A percentage above 100, such as 250, is capped at a full bar.
INSTANTIATE_TEST_SUITE_P(Values, LoadBarTest,
                         ::testing::Values(LoadCase{50, 0.5}, LoadCase{0.5, 0.5}, LoadCase{1, 1},
                                           LoadCase{0, 0.001}, LoadCase{-3, 0.001}, LoadCase{250, 1}));

TEST_F(ContainersTest, LinesStackButtonsAndHandTheBlockOn) {
  std::vector<LineSplitHeader> entries{
      {"Первый", "\nа", {"а"}}, {"Второй", "\nб", {"б"}}, {"Третий", "\nв", {"в"}}};
  std::vector<std::string> pre;
  Value got;
  auto& l = put(std::make_unique<Lines>(
      app, 600, entries, [&](const Value& r) { got = r; }, "basicRecord", 4,
      [&](const Value& t) { pre.push_back(toText(t)); }));
  auto* b1 = dynamic_cast<Button*>(l.listGroup().find("rec1"));
  auto* b2 = dynamic_cast<Button*>(l.listGroup().find("rec2"));
  auto* b3 = dynamic_cast<Button*>(l.listGroup().find("rec3"));
  ASSERT_TRUE(b1 && b2 && b3);
  EXPECT_DOUBLE_EQ(b1->y, 0);
  // Each button starts 4 below the bottom of the one before it, whatever that button's height.
  EXPECT_DOUBLE_EQ(b2->y, b1->buttonHeight() + 4);
  EXPECT_DOUBLE_EQ(b3->y, b2->y + b2->buttonHeight() + 4);
  EXPECT_DOUBLE_EQ(b1->buttonWidth(), 600);
  EXPECT_TRUE(run.tapOn(b2->bg()));
  // The second callback gets a title made of the position and the header. The main action gets the
  // block itself, with its header and text but without the third field.
  EXPECT_EQ(pre, std::vector<std::string>{"2) Второй"});
  EXPECT_EQ(got, (Value{{"header", "Второй"}, {"text", "\nб"}}));
  auto& quiet = put(std::make_unique<Lines>(app, 600, entries));
  EXPECT_TRUE(run.tapOn(*quiet.listGroup().find("rec1")));  // the default action does nothing
}

TEST_F(ContainersTest, RadioRowMarksTheTappedPictureEachTime) {
  std::vector<std::string> ids;
  auto& r = put(
      std::make_unique<RadioRow>(app,
                                 std::vector<RadioRow::Item>{{"tests/view/ui/fixtures/small60x30.png", "a"},
                                                             {"tests/view/ui/fixtures/small60x30.png", "b"}},
                                 [&](const Value& id) { ids.push_back(toText(id)); }),
      100, 100);
  auto* p1 = r.img(1);
  auto* p2 = r.img(2);
  // x is the middle of a picture. The first is 60 wide, so its middle is at 30; the second is at
  // 60 + 20 + 30 = 110.
  EXPECT_DOUBLE_EQ(p1->x, 30);
  EXPECT_DOUBLE_EQ(p2->x, 110);  // 20 apart
  EXPECT_DOUBLE_EQ(box(*p1).yMin, 100);
  EXPECT_DOUBLE_EQ(p1->alpha, 1);
  EXPECT_TRUE(run.tapOn(*p2));
  EXPECT_TRUE(run.tapOn(*p2));
  run.run(250);
  // Tapping the picture already chosen reports it again, so the receiver must accept repeats.
  EXPECT_EQ(ids, (std::vector<std::string>{"b", "b"}));
  EXPECT_DOUBLE_EQ(p2->xScale, 1.1);
  EXPECT_DOUBLE_EQ(p1->xScale, 0.9);
  // Before a choice the pictures have full alpha; afterwards the unchosen one shrinks and pales.
  EXPECT_DOUBLE_EQ(p1->alpha, 0.3);
}

TEST_F(ContainersTest, TextListMakesARowPerNonEmptyLine) {
  auto& t = put(std::make_unique<TextList>(app, "Первый пункт\n\nВторой пункт", 500, "basicText"));
  // The blank line makes no row and takes no number, so the second item is "rec2".
  ASSERT_EQ(t.numChildren(), 2);
  auto* r1 = dynamic_cast<eng::Group*>(t.find("rec1"));
  auto* r2 = dynamic_cast<eng::Group*>(t.find("rec2"));
  ASSERT_TRUE(r1 && r2);
  auto* bull = dynamic_cast<Text*>(r1->find("bull"));
  auto* text = dynamic_cast<Text*>(r1->find("text"));
  ASSERT_TRUE(bull && text);
  EXPECT_EQ(bull->getText(), "•");
  EXPECT_DOUBLE_EQ(text->x, bull->width() + 20);
  // The bullet and its gap of 20 are not taken from the wrap width, so a row can reach past 500.
  EXPECT_DOUBLE_EQ(*text->boxW, 500) << "the given wrap width";
  EXPECT_DOUBLE_EQ(r2->y, r1->height() + 10);
}

TEST_F(ContainersTest, HeaderLineAndTheTemplate) {
  auto& h = put(std::make_unique<HeaderLine>(app, "Заголовок", 600));
  // A margin of 16 on each side adds 32 to the text's height and leaves 600 - 32 = 568 for its
  // width.
  EXPECT_DOUBLE_EQ(h.box().height(), h.txt().height() + 32);
  EXPECT_DOUBLE_EQ(h.box().cornerRadius, 8);
  EXPECT_DOUBLE_EQ(h.box().alpha, 0.5);
  EXPECT_DOUBLE_EQ(h.txt().x, 16);
  EXPECT_DOUBLE_EQ(*h.txt().boxW, 568);
  EXPECT_EQ(h.txt().fontId, "textHeader");
  auto& c = put(std::make_unique<Class>(app));
  // The template builds no children; its construction shows only as a console line.
  EXPECT_EQ(c.numChildren(), 0);
  EXPECT_TRUE(run.consoleHas("@ "));
}

}  // namespace
}  // namespace app::test
