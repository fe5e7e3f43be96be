/*
 * Checks the rental calculator from the typed size to the finished set. The size fields become
 * centimetres, countBlocks turns these into sections and floors, countElements turns the blocks
 * into a list of elements, and makeSetObj adds the area. Most counts rest on oneElementKinds,
 * where each kind has an element of its own, so a count by id shows how often that kind was used.
 */
#include <gtest/gtest.h>

#include "model/rental/Calculator.h"
#include "tests/model/rental/Fixture.h"

namespace app::rental {
namespace {

using test::countOf;
using test::elementOfKind;
using test::oneElementKinds;

TEST(CountBlocks, ExamplesFloorsAndSections) {
  struct Case {
    long long W, H, sections, floors;
  } cases[] = {{300, 240, 1, 1},
               {600, 450, 2, 2},
               {700, 660, 3, 3},
               {900, 870, 3, 4},
               {301, 351, 2, 2},
               // heights
               {300, 350, 1, 1},
               {300, 351, 1, 2},
               {300, 559, 1, 2},
               {300, 560, 1, 2},
               {300, 561, 1, 3},
               {300, 770, 1, 3},
               {300, 771, 1, 4},
               // widths
               {301, 300, 2, 1},
               {600, 300, 2, 1}};
  // A section covers up to 300 cm, so 301 needs two. The first floor reaches 350 cm and each
  // further one adds 210, which puts the limits at 350, 560 and 770; the cases stand on both sides
  // of them.
  for (const auto& c : cases) {
    auto b = countBlocks(c.W, c.H);
    EXPECT_EQ(b.sections, c.sections) << c.W << "x" << c.H;
    EXPECT_EQ(b.floors, c.floors) << c.W << "x" << c.H;
  }
}

TEST(CountElements, SixByFourFiftyOnOneElementKinds) {
  auto kinds = oneElementKinds();
  auto c = countFromFields({"6", "0", "4", "50"}, kinds);
  ASSERT_TRUE(c);
  // The area is 6 m by 5.6 m, 33.6 rounded up to 34. Two sections by two floors make the 4, and
  // the 16 elements are 4 diagonals, 2 mounts and one of each of the ten kinds below.
  EXPECT_EQ(c->card, "34 м²\n2 x 2\n4 стак.\n16 эл.");
  EXPECT_EQ(countOf(c->items, elementOfKind("sectionDiag")), 4);
  EXPECT_EQ(countOf(c->items, elementOfKind("mounts")), 2);
  for (const char* once : {"sectionBase", "sectionBasePlus", "sectionTop", "sectionTopPlus", "sectionTopEnd",
                           "sectionZero", "sectionZeroPlus", "section", "sectionPlus", "sectionEnd"})
    EXPECT_EQ(countOf(c->items, elementOfKind(once)), 1) << once;
  // Merged and sorted by id.
  ASSERT_EQ(c->items.size(), 12u);
  for (size_t i = 0; i < c->items.size(); ++i) EXPECT_EQ(c->items[i].id, static_cast<long long>(i + 1));

  auto set = makeSetObj({"6", "0", "4", "50"}, *c);
  EXPECT_EQ(set.width, 6);
  EXPECT_DOUBLE_EQ(set.height, 5.6);  // the 110 cm rail
  EXPECT_EQ(set.square, 34);
  EXPECT_EQ(set.wCount, 2);
  EXPECT_EQ(set.hCount, 2);
  EXPECT_EQ(cardText(set), c->card);
}

TEST(CountElements, FloorsAndDiagonalsByTheRules) {
  auto kinds = oneElementKinds();
  struct Case {
    long long W, H;
    long long diag, mounts, zero, zeroPlus, section, sectionPlus, sectionEnd, basePlus;
  } cases[] = {
      // One section of three floors: d = 1, mounts only on floor 2.
      {300, 660, 3, 1, 1, 0, 2, 0, 2, 0},
      // Three sections, three floors: d = 2, floor 2 mounts twice, floor 3 once.
      {700, 660, 6, 3, 1, 2, 2, 4, 2, 2},
      // One floor: no mounts, no higher floors.
      {300, 240, 1, 0, 1, 0, 0, 0, 0, 0},
  };
  // In these cases diagonals are d times the floors, "Plus" kinds on the lowest floor come to
  // sections - 1, section and sectionEnd to floors - 1, and sectionPlus to the product of both.
  // For 700 x 660, with 3 sections and 3 floors, that is 2 * 3 = 6 diagonals, 2, 2 and 2 * 2 = 4.
  for (const auto& c : cases) {
    auto items = countElements(kinds, countBlocks(c.W, c.H));
    EXPECT_EQ(countOf(items, elementOfKind("sectionDiag")), c.diag) << c.W << "x" << c.H;
    EXPECT_EQ(countOf(items, elementOfKind("mounts")), c.mounts) << c.W << "x" << c.H;
    EXPECT_EQ(countOf(items, elementOfKind("sectionZero")), c.zero);
    EXPECT_EQ(countOf(items, elementOfKind("sectionZeroPlus")), c.zeroPlus);
    EXPECT_EQ(countOf(items, elementOfKind("section")), c.section);
    EXPECT_EQ(countOf(items, elementOfKind("sectionPlus")), c.sectionPlus);
    EXPECT_EQ(countOf(items, elementOfKind("sectionEnd")), c.sectionEnd);
    EXPECT_EQ(countOf(items, elementOfKind("sectionBasePlus")), c.basePlus);
  }
}

TEST(CountElements, OnlyTheFirstDiagonalEntryAndSharedIdsSum) {
  auto kinds = oneElementKinds();
  // A second entry of this kind must not be counted, so id 99 has to be missing from the result.
  kinds.find("sectionDiag")->items.push_back({99, 5, std::nullopt});
  // Element 1 in the top too: it stands once with the summed count.
  kinds.find("sectionTop")->items.push_back({1, 2, std::nullopt});
  auto items = countElements(kinds, countBlocks(600, 450));
  EXPECT_EQ(countOf(items, 99), 0);
  EXPECT_EQ(countOf(items, 1), 3);
  EXPECT_EQ(normalizeObjects({{3, 1, {}}, {1, 2, {}}, {3, 4, "rec1"}}), (Items{{1, 2, {}}, {3, 5, {}}}));
}

TEST(CountElements, CostDoesNotGrowWithTheSize) {
  auto kinds = oneElementKinds();
  auto c = countFromFields({"9999", "99", "9999", "99"}, kinds);
  ASSERT_TRUE(c);
  // 9999 m 99 cm are 999999 cm. Divided by 300 that is 3333.33, so 3334 sections; less 140 and
  // divided by 210 it is 4761.2, so 4762 floors.
  EXPECT_EQ(c->blocks.sections, 3334);
  EXPECT_EQ(c->blocks.floors, 4762);
  EXPECT_EQ(countOf(c->items, elementOfKind("sectionPlus")), 3333LL * 4761);
}

TEST(Count, RefusesEmptyOrZeroMetres) {
  auto kinds = oneElementKinds();
  // Metres must be a whole number above zero: empty, "0", "4.5" and "abc" are refused, and so is
  // "12345", one digit longer than the "9999" accepted above.
  for (SizeFields f :
       {SizeFields{"", "0", "4", "50"}, SizeFields{"6", "0", "0", "50"}, SizeFields{"6", "0", "4.5", "0"},
        SizeFields{"abc", "0", "4", "0"}, SizeFields{"12345", "0", "4", "0"}})
    EXPECT_FALSE(countFromFields(f, kinds)) << f.wm << "/" << f.hm;
  // An empty or non-number centimetre field counts as 0.
  auto c = countFromFields({"3", "", "3", "x"}, kinds);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->W, 300);
  EXPECT_EQ(c->H, 300);
}

TEST(Steppers, Rules) {
  struct Case {
    Row row;
    Step step;
    const char *m, *cm;
    std::optional<std::array<std::string, 2>> out;
  } cases[] = {
      {Row::Height, Step::Plus, "0", "0", {{"2", "40"}}},
      {Row::Height, Step::Plus, "2", "5", {{"4", "15"}}},  // 5 means 5 cm
      {Row::Height, Step::Minus, "4", "50", {{"2", "40"}}},
      {Row::Height, Step::Minus, "6", "60", {{"4", "50"}}},
      {Row::Height, Step::Minus, "2", "40", {{"2", "40"}}},  // not below the start
      {Row::Height, Step::Minus, "4", "", std::nullopt},
      {Row::Height, Step::Round, "3", "0", {{"4", "20"}}},
      {Row::Height, Step::Round, "4", "20", {{"4", "20"}}},  // a multiple stays
      {Row::Height, Step::Round, "0", "50", {{"2", "40"}}},
      {Row::Width, Step::Plus, "6", "0", {{"9", "0"}}},
      {Row::Width, Step::Plus, "0", "5", {{"3", "05"}}},
      {Row::Width, Step::Minus, "6", "0", {{"3", "0"}}},
      {Row::Width, Step::Minus, "3", "0", std::nullopt},  // one section is the least
      {Row::Width, Step::Minus, "", "50", std::nullopt},
      {Row::Width, Step::Round, "4", "50", {{"6", "0"}}},
      {Row::Width, Step::Round, "6", "0", {{"6", "0"}}},
      {Row::Width, Step::Round, "", "", {{"3", "0"}}},
  };
  // Heights move by 210 cm and don't go below 240: 205 plus 210 gives 415, and rounding 50 gives
  // 240, not 210. Rounding goes up to a multiple of 210, so 300 becomes 420. Widths do the same
  // with 300. No value means that the step gives no new size. Centimetres below ten get a leading
  // zero, as in "05", but zero itself stays "0".
  for (const auto& c : cases) {
    auto r = stepSize(c.row, c.step, c.m, c.cm);
    EXPECT_EQ(r, c.out) << (c.row == Row::Width ? "width " : "height ") << static_cast<int>(c.step) << " "
                        << c.m << "/" << c.cm;
  }
}

TEST(Square, WholeSquareCentimetresRoundedUpOnce) {
  // 12 m 50 cm by 3 m 30 cm: 12.5 m x 4.4 m is 55 m² (a sum of metres in
  // binary would round 55.000000000000007 up to 56).
  auto kinds = oneElementKinds();
  auto c = countFromFields({"12", "50", "3", "30"}, kinds);
  ASSERT_TRUE(c);
  auto set = makeSetObj({"12", "50", "3", "30"}, *c);
  EXPECT_EQ(set.square, 55);
  EXPECT_EQ(orderSquare({set}), 55);
  // Two sets of 0.5 m² each make 1 m², not 2.
  auto half = makeSetObj({"1", "0", "0", "0"}, Count{100, -60, {}, {}, ""});
  EXPECT_EQ(orderSquare({half, half}), 1);
}

}  // namespace
}  // namespace app::rental
