/*
 * Exercises a pager whose cards slide through a 600 x 300 box in steps of 610, and whose callback
 * reports a word and a card position. The fixture joins the two into strings such as "move 2" and
 * gathers them in events, which the tests compare along with the current position, the dots and
 * the container's x. Positions count from 1, while the cards() list counts from 0. The current
 * position changes at once but the slide takes simulated time, so run.run has to come before a
 * check of the container's x.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/view/ui/UiRun.h"
#include "view/ui/cont/SlideCont.h"
#include "view/ui/panel/Dots.h"
#include "view/ui/text/Text.h"

namespace app::test {
namespace {

class SlideContTest : public ::testing::Test {
 protected:
  // At x 100 and y 200 the default box covers x 100..700 and y 200..500; the drag and tap
  // coordinates in the tests rely on that.
  SlideCont& pager(double w = 600, double h = 300) {
    auto& s = run.scene().insert(std::make_unique<SlideCont>(
        *run.app, w, h, "lobbyText", "roundMarkerBgColor",
        [this](const std::string& a, int p) { events.push_back(a + " " + std::to_string(p)); }));
    s.x = 100;
    s.y = 200;
    return s;
  }
  // Running 600 outlasts the slides that add starts, and the clear drops the "new" reports, so a
  // test begins at rest with card n current and an empty log.
  SlideCont& withCards(int n) {
    auto& s = pager();
    for (int i = 1; i <= n; ++i) s.add("карта " + std::to_string(i));
    run.run(600);
    events.clear();
    return s;
  }
  ::testing::AssertionResult line(const std::string& l) {
    // A script line that fails puts its own text and error into the test's message.
    auto r = run.rt->harness.runLine(l);
    if (r.ok()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << l << ": " << r.error();
  }
  static double dotScale(SlideCont& s, int i) { return s.dots().dot(i)->xScale; }

  UiRun run;
  std::vector<std::string> events;
};

TEST_F(SlideContTest, AddsCardsAtTheEndAndMovesToThem) {
  auto& s = pager();
  EXPECT_EQ(s.cur(), 0);
  EXPECT_FALSE(s.dots().isVisible);
  s.add("12 x 4 м");
  EXPECT_EQ(events, (std::vector<std::string>{"new 1"}));
  EXPECT_EQ(s.cur(), 1);
  EXPECT_FALSE(s.dots().isVisible);
  EXPECT_FALSE(s.cards()[0].numberTxt->isVisible);  // the very first card hides its number
  EXPECT_EQ(s.getText(), "12 x 4 м");
  s.add("6 x 2 м");
  EXPECT_EQ(events, (std::vector<std::string>{"new 1", "new 2"}));
  EXPECT_TRUE(s.dots().isVisible);
  EXPECT_EQ(s.dots().count, 2);
  EXPECT_DOUBLE_EQ(dotScale(s, 2), 1.5);
  EXPECT_DOUBLE_EQ(dotScale(s, 1), 1);
  ASSERT_EQ(s.count(), 2);
  EXPECT_TRUE(s.cards()[1].numberTxt->isVisible);
  EXPECT_EQ(s.cards()[1].numberTxt->getText(), "2");
  // The step is the box width plus 10: card 2 sits at 610 and the next one would go to 2 * 610 =
  // 1220.
  EXPECT_DOUBLE_EQ(s.cards()[1].group->x, 610);
  EXPECT_DOUBLE_EQ(s.nextX(), 1220);
  run.run(500);
  EXPECT_DOUBLE_EQ(s.cont().x, -610);
  EXPECT_EQ(s.getText(), "6 x 2 м");
  s.update("6 x 3 м");
  EXPECT_EQ(s.getText(), "6 x 3 м");
  EXPECT_EQ(s.cards()[1].resultTxt->getText(), "6 x 3 м");
  EXPECT_EQ(s.cards()[0].resultTxt->getText(), "12 x 4 м");
}

TEST_F(SlideContTest, IdsAreUniqueEvenWithinOneSecond) {
  auto& s = pager();
  // The adds follow one another without running the app, so ids drawn from the time in seconds
  // alone would repeat.
  for (int i = 0; i < 40; ++i) s.add(i);
  std::set<std::string> ids;
  for (auto& c : s.cards()) {
    EXPECT_EQ(c.id.size(), 8u);
    EXPECT_EQ(c.id.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789"), std::string::npos);
    // The id is also the name under which the container finds the card's group.
    EXPECT_EQ(s.cont().find(c.id), c.group);
    ids.insert(c.id);
  }
  EXPECT_EQ(ids.size(), 40u);
}

// Here events and cur are what is expected after del(position) on a pager resting at its last
// card.
struct DeleteCase {
  int cards, position;
  std::vector<std::string> events;
  int cur;
};

class SlideContDelete : public SlideContTest, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(SlideContDelete, ReportsTheNewCurrentCard) {
  const DeleteCase& k = GetParam();
  auto& s = withCards(k.cards);
  s.del(k.position);
  EXPECT_EQ(events, k.events);
  EXPECT_EQ(s.cur(), k.cur);
  // A position outside 1..cards deletes nothing, so the count stays.
  const int left = k.position >= 1 && k.position <= k.cards ? k.cards - 1 : k.cards;
  ASSERT_EQ(s.count(), left);
  for (int i = 0; i < left; ++i) {
    // The cards behind the gap close up and are renumbered: with 3 of 5 deleted, the old card 4
    // gets index 2, x 1220 and number "3".
    EXPECT_DOUBLE_EQ(s.cards()[i].group->x, i * 610.0);
    EXPECT_EQ(s.cards()[i].numberTxt->getText(), std::to_string(i + 1));
  }
  EXPECT_DOUBLE_EQ(s.nextX(), left * 610.0);
  // Without cards cur still reads 1, but there is no dot to measure and no card to slide to.
  if (left > 0) {
    EXPECT_EQ(s.dots().count, left);
    EXPECT_DOUBLE_EQ(dotScale(s, s.cur()), 1.5);
    run.run(500);
    EXPECT_DOUBLE_EQ(s.cont().x, -(s.cur() - 1) * 610.0);
  }
}

// The new position is the deleted one less 1, and at least 1: 3 gives 2, 5 gives 4, 1 gives 1.
// Deleting the sole card reports nothing.
INSTANTIATE_TEST_SUITE_P(Cases, SlideContDelete,
                         ::testing::Values(DeleteCase{5, 3, {"move 2"}, 2}, DeleteCase{5, 5, {"move 4"}, 4},
                                           DeleteCase{5, 1, {"move 1"}, 1}, DeleteCase{2, 2, {"move 1"}, 1},
                                           DeleteCase{1, 1, {}, 1}, DeleteCase{5, 0, {}, 5},
                                           DeleteCase{5, 6, {}, 5}, DeleteCase{5, -1, {}, 5}));

TEST_F(SlideContTest, DeletedDownToOneKeepsTheDots) {
  auto& s = withCards(3);
  // A number in a string counts as a position. This leaves cards 1 and 3, and the next call
  // removes card 1, so the text of card 3 remains.
  s.del(Value("2"));
  s.del(1);
  EXPECT_EQ(s.count(), 1);
  EXPECT_TRUE(s.dots().isVisible);
  EXPECT_EQ(s.getText(), "карта 3");
  // Words, fractions and null are ignored instead of being rounded or read as a position.
  for (const Value& bad : {Value("x"), Value(1.5), Value(nullptr)}) s.del(bad);
  EXPECT_EQ(s.count(), 1);
}

struct MoveCase {
  Value target;
  std::vector<std::string> events;
  int cur;
};

class SlideContMove : public SlideContTest, public ::testing::WithParamInterface<MoveCase> {};

// From card 2 of 4.
TEST_P(SlideContMove, WordsAndNumbers) {
  auto& s = withCards(4);
  s.moveTo(2);
  run.run(500);
  events.clear();
  s.moveTo(GetParam().target);
  EXPECT_EQ(events, GetParam().events);
  EXPECT_EQ(s.cur(), GetParam().cur);
  // A dot marked by moveTo has scale 2, against 1.5 after add or del. Refused targets keep the 2
  // from the earlier moveTo(2).
  EXPECT_DOUBLE_EQ(dotScale(s, s.cur()), 2);
  run.run(500);
  EXPECT_DOUBLE_EQ(s.cont().x, -(s.cur() - 1) * 610.0);
}

// "begin" moves without a report and "end" reports "new" instead of "move". Targets 0 and 5 lie
// outside 1..4 and "up" is no known word, so card 2 stays.
INSTANTIATE_TEST_SUITE_P(Cases, SlideContMove,
                         ::testing::Values(MoveCase{"begin", {}, 1}, MoveCase{"end", {"new 4"}, 4},
                                           MoveCase{3, {"move 3"}, 3}, MoveCase{"4", {"move 4"}, 4},
                                           MoveCase{"right", {"move 3"}, 3}, MoveCase{"left", {"move 1"}, 1},
                                           MoveCase{0, {}, 2}, MoveCase{5, {}, 2}, MoveCase{"up", {}, 2}));

TEST_F(SlideContTest, WithoutCardsNothingMovesOrReports) {
  auto& s = pager();
  for (const Value& t : {Value("begin"), Value("end"), Value(1), Value("right"), Value("left")}) s.moveTo(t);
  s.del(1);
  s.update("x");
  EXPECT_TRUE(line("drag 600 350 200 350 200"));
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(s.getText(), "");
  EXPECT_EQ(s.cur(), 0);
}

TEST_F(SlideContTest, SwipesStopAtTheEndsAndTapsOpen) {
  auto& s = withCards(3);                         // at card 3
  EXPECT_TRUE(line("drag 600 350 200 350 200"));  // leftward: the next, but 3 is the last
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(line("drag 200 350 600 350 200"));  // rightward: the previous
  // No wait is needed between the swipes, since the position has already changed when the next one
  // starts.
  EXPECT_TRUE(line("drag 200 350 600 350 200"));
  EXPECT_TRUE(line("drag 200 350 600 350 200"));  // at the first: nothing
  EXPECT_EQ(events, (std::vector<std::string>{"move 2", "move 1"}));
  run.run(500);
  EXPECT_DOUBLE_EQ(s.cont().x, 0);
  EXPECT_TRUE(line("tap 400 300"));
  EXPECT_EQ(events.back(), "open 1");
  EXPECT_TRUE(line("drag 600 350 200 350 200"));
  run.run(500);
  // Card 2 is current here. With card 1 gone it becomes position 1, so the tap has to report "open
  // 1" and not "open 2".
  s.del(1);  // the tapped card's position follows the deletions
  run.run(500);
  events.clear();
  EXPECT_TRUE(line("tap 400 300"));
  EXPECT_EQ(events, (std::vector<std::string>{"open 1"}));
  EXPECT_EQ(s.getText(), "карта 2");
}

TEST_F(SlideContTest, CardsBesideTheCurrentOneStayUnseenAndUntouched) {
  auto& s = withCards(2);
  s.moveTo(1);
  run.run(500);
  EXPECT_DOUBLE_EQ(s.clipWidth, 600);
  EXPECT_DOUBLE_EQ(s.clipHeight, 300);
  // Card 2 starts at 100 + 610 = 710 and the box ends at 700, so x 750 lies on the card but
  // outside the clip.
  EXPECT_TRUE(line("tap 750 300"));  // on card 2, which waits right of the box
  EXPECT_EQ(events, (std::vector<std::string>{"move 1"}));
}

TEST_F(SlideContTest, DestroyedWhileSlidingNothingRuns) {
  auto& s = withCards(3);
  s.moveTo(1);
  eng::Weak<SlideCont> w(&s);
  run.scene().removeChild(&s);
  eng::flushRemoved();
  EXPECT_FALSE(w);
  // Time runs on after the pager is gone, to give a slide left over from moveTo the chance to do
  // harm. The one "move 1" dates from before the removal.
  run.run(600);
  EXPECT_TRUE(line("drag 600 350 200 350 200"));
  EXPECT_EQ(events, (std::vector<std::string>{"move 1"}));
}

}  // namespace
}  // namespace app::test
