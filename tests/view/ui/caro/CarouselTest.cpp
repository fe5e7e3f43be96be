/*
 * Drives three paging components through a simulated app: a carousel of pictures, the same
 * carousel framed by a header and a footer, and a row of scrolling columns. A test inserts the
 * component into the scene, changes its page by a direct call, a tap or a scripted drag, and then
 * advances the clock with run.run. Positions and alphas are read after the slide's time has
 * passed, because tweens reach their end values only then. The carousel's callbacks append to the
 * fixture's vectors, which are never cleared within a test, so an expected list covers the whole
 * test so far.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main/Labels.h"
#include "tests/view/ui/UiRun.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/Button.h"
#include "view/ui/button/ImgButton.h"
#include "view/ui/caro/Carousel.h"
#include "view/ui/caro/CarouselText.h"
#include "view/ui/caro/Cols.h"
#include "view/ui/cont/ScrollBox.h"
#include "view/ui/panel/SideButtons.h"
#include "view/ui/text/Text.h"

namespace app::test {
namespace {

class CarouselTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The labels must be loaded before a carousel with texts is built, since item headers are
    // looked up as keys. A failed assertion here makes gtest skip the test body.
    auto labels = loadVars(run.app->env, "data/ru/_interface/interface.txt");
    ASSERT_TRUE(labels);
    run.app->LABELS = *labels;
  }
  // The theme's carousel, cut to n items.
  CarouselStyle style(int n = 3) const {
    // Works on a copy, so resizing leaves the theme's own item list alone.
    CarouselStyle s = run.app->theme.getCarousel("mainCarousel");
    s.items.resize(n);
    return s;
  }
  Carousel& carousel(int n, int start = 1) {
    // The change callback is set after construction, so nothing the constructor does can appear in
    // changes. An entry reads as direction and new position, for example "next 2".
    auto& c = run.scene().insert(std::make_unique<Carousel>(
        *run.app, 800, 600, style(n), [this](const Value& p) { taps.push_back(p.get<int>()); }, start));
    c.y = 200;
    c.setCallback([this](const std::string& d, int p) { changes.push_back(d + " " + std::to_string(p)); });
    return c;
  }
  // The x that puts item i in the middle of the 800 wide carousel: an item 300 wide belongs at 400
  // - 150 = 250. Item numbers start at 1.
  static double centred(const Carousel& c, int i) { return 400 - c.item(i).width() / 2; }
  ::testing::AssertionResult line(const std::string& l) {
    // The result carries the script line and its error, so a failing ASSERT_TRUE at the caller
    // tells which step broke.
    auto r = run.rt->harness.runLine(l);
    if (r.ok()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << l << ": " << r.error();
  }

  UiRun run;
  std::vector<int> taps;
  std::vector<std::string> changes;
};

// A stroke from x 600 to x 200 at height 500. The fixture's carousel spans 200 to 800 down the
// screen, so the stroke lies inside it.
const char* kLeftward = "drag 600 500 200 500 200";
const char* kRightward = "drag 200 500 600 500 200";

TEST_F(CarouselTest, BuildsItemsArrowsAndItsFields) {
  auto& c = carousel(3);
  EXPECT_EQ(c.cur, 1);
  EXPECT_DOUBLE_EQ(c.tweenTime, 600);
  EXPECT_EQ(c.count(), 3);
  EXPECT_EQ(c.cont().find("item2"), &c.item(2));
  EXPECT_DOUBLE_EQ(c.item(1).x, centred(c, 1));
  // Items after the shown one wait one full width to the right until they are first needed.
  EXPECT_DOUBLE_EQ(c.item(2).x, 800);
  EXPECT_DOUBLE_EQ(c.item(1).y, 300 - c.item(1).height() / 2);
  EXPECT_FALSE(c.arrowL()->isVisible);
  EXPECT_TRUE(c.arrowR()->isVisible);
  EXPECT_DOUBLE_EQ(c.arrowR()->x + c.arrowR()->width(), 800);
  EXPECT_DOUBLE_EQ(c.bg().alpha, 0.01);
  // The child order is background, arrows, then the container of the items.
  EXPECT_LT(c.indexOf(&c.bg()), c.indexOf(c.arrowL()));
  EXPECT_LT(c.indexOf(c.arrowR()), c.indexOf(&c.cont()));
}

TEST_F(CarouselTest, ArrowsPageAndReportAndStopAtTheEnds) {
  auto& c = carousel(3);
  c.change("back");  // at the first: nothing
  EXPECT_TRUE(changes.empty());
  ASSERT_TRUE(run.tapOn(*c.arrowR()));
  run.run(100);  // the press fade, then the action
  EXPECT_EQ(changes, (std::vector<std::string>{"next 2"}));
  EXPECT_EQ(c.cur, 2);
  run.run(600);
  // An item that has left parks one and a half widths away, 1.5 * 800 = 1200, to the left after
  // "next" and to the right after "back". That is why item 2 ends at 1200 further down and not at
  // its first resting place of 800.
  EXPECT_DOUBLE_EQ(c.item(1).x, -1200);
  EXPECT_DOUBLE_EQ(c.item(2).x, centred(c, 2));
  EXPECT_TRUE(c.arrowL()->isVisible);
  EXPECT_TRUE(c.arrowR()->isVisible);
  ASSERT_TRUE(run.tapOn(*c.arrowL()));
  // Covers the arrow's press fade of up to 100 ms plus the 600 ms slide.
  run.run(700);
  EXPECT_EQ(c.cur, 1);
  EXPECT_DOUBLE_EQ(c.item(2).x, 1200);
  EXPECT_DOUBLE_EQ(c.item(1).x, centred(c, 1));
  EXPECT_FALSE(c.arrowL()->isVisible);
  EXPECT_EQ(changes, (std::vector<std::string>{"next 2", "back 1"}));
}

TEST_F(CarouselTest, ALeftwardStrokeAtTwoOfThreeShowsTheLast) {
  auto& c = carousel(3, 2);
  EXPECT_DOUBLE_EQ(c.item(2).x, centred(c, 2));
  ASSERT_TRUE(line(kLeftward));
  EXPECT_EQ(changes, (std::vector<std::string>{"next 3"}));
  EXPECT_TRUE(c.arrowR()->isVisible);  // until the slide ends
  run.run(600);
  EXPECT_FALSE(c.arrowR()->isVisible);
  EXPECT_TRUE(c.arrowL()->isVisible);
  // A refused stroke still succeeds as a script line. The proof that it did nothing is the final
  // list, which has two entries after three strokes.
  ASSERT_TRUE(line(kLeftward));  // at the last: nothing
  ASSERT_TRUE(line(kRightward));
  run.run(600);
  EXPECT_EQ(changes, (std::vector<std::string>{"next 3", "back 2"}));
}

TEST_F(CarouselTest, ATapOnTheShownItemRunsTheActionWithItsPosition) {
  auto& c = carousel(3, 3);
  ASSERT_TRUE(run.tapOn(c.item(3)));
  run.run(150);
  EXPECT_EQ(taps, (std::vector<int>{3}));
}

TEST_F(CarouselTest, StartOutsideTheItemsIsTheNearestEnd) {
  struct Case {
    int items, start, cur;
    bool left, right;
  };
  // Starts of 0 and -4 become 1, and 7 becomes 3. With a single item both arrows stay hidden, as
  // there is no page on either side.
  for (const Case& k : {Case{3, 0, 1, false, true}, Case{3, -4, 1, false, true}, Case{3, 7, 3, true, false},
                        Case{1, 1, 1, false, false}, Case{1, 5, 1, false, false}}) {
    auto& c = carousel(k.items, k.start);
    EXPECT_EQ(c.cur, k.cur) << k.items << "/" << k.start;
    EXPECT_DOUBLE_EQ(c.item(k.cur).x, centred(c, k.cur));
    EXPECT_EQ(c.arrowL()->isVisible, k.left) << k.items << "/" << k.start;
    EXPECT_EQ(c.arrowR()->isVisible, k.right) << k.items << "/" << k.start;
    c.removeSelf();
    // Removal takes effect at the flush, so each pass begins without the previous carousel. The
    // reference c must not be used after this.
    eng::flushRemoved();
  }
}

TEST_F(CarouselTest, AChangeDuringASlideCancelsItFirst) {
  auto& c = carousel(3);
  c.change("next");
  run.run(100);
  c.change("next");
  // The second change comes 100 ms into a 600 ms slide. Item 1 must jump to its end position at
  // once, otherwise it would stay stranded halfway when its tween is dropped.
  EXPECT_DOUBLE_EQ(c.item(1).x, -1200);  // put where it was going
  run.run(600);
  EXPECT_DOUBLE_EQ(c.item(2).x, -1200);
  EXPECT_DOUBLE_EQ(c.item(3).x, centred(c, 3));
  c.change("back");
  run.run(200);
  c.change("back");
  run.run(600);
  // Two quick steps back from item 3 leave items 2 and 3 parked on the right, and the back arrow
  // is hidden again as after a full slide.
  EXPECT_DOUBLE_EQ(c.item(1).x, centred(c, 1));
  EXPECT_DOUBLE_EQ(c.item(2).x, 1200);
  EXPECT_DOUBLE_EQ(c.item(3).x, 1200);
  EXPECT_FALSE(c.arrowL()->isVisible);
}

TEST_F(CarouselTest, DecorationsTurnAndDieWithTheCarousel) {
  CarouselStyle s = style(2);
  s.animo.push_back({"a", "/img/roto.png", 0.5, 0.3, 1000, 360, -1});
  auto& c = run.scene().insert(std::make_unique<Carousel>(*run.app, 800, 600, s));
  auto* a = c.find("animo1");
  ASSERT_TRUE(a);
  // Decorations come before the arrows in child order.
  EXPECT_LT(c.indexOf(a), c.indexOf(c.arrowL()));
  EXPECT_DOUBLE_EQ(a->alpha, 0.3);
  EXPECT_DOUBLE_EQ(a->xScale, 0.6);
  EXPECT_DOUBLE_EQ(a->x, 400);
  run.run(500);
  EXPECT_GT(a->rotation, 90);
  // Removal now happens with both a slide and the decoration's turning in progress. Running 2000
  // ms afterwards would reach any tween that still pointed at the destroyed carousel.
  c.change("next");
  eng::Weak<Carousel> w(&c);
  run.scene().removeChild(&c);
  EXPECT_FALSE(w);
  run.run(2000);
}

TEST_F(CarouselTest, DestroyedWhileTheArrowFadesNothingRuns) {
  auto& c = carousel(3);
  ASSERT_TRUE(run.tapOn(*c.arrowR()));
  // The arrow's action waits for the press fade, so at this moment it is pending. Destroying the
  // carousel must drop it, or "next 2" would be recorded.
  run.scene().removeChild(&c);
  run.run(800);
  EXPECT_TRUE(changes.empty());
}

TEST_F(CarouselTest, CarouselTextFramesEachItemWithItsLabels) {
  auto& t = run.scene().insert(std::make_unique<CarouselText>(*run.app, 800, 900, style(3), nullptr, 0));
  // The start position 0 is brought to 1 here too.
  EXPECT_EQ(t.caro().cur, 1);
  ASSERT_TRUE(t.head_txt() && t.footer_txt());
  EXPECT_EQ(t.head_txt()->getText(), "Гостевая карта Ливента");
  EXPECT_EQ(t.footer_txt()->getText(), "Скидки и проходы\nу партнёров программы");
  EXPECT_DOUBLE_EQ(t.head_txt()->alpha, 0);
  // The texts stay invisible for at least the first 300 ms and are fully shown by 900 ms.
  run.run(300);
  EXPECT_DOUBLE_EQ(t.head_txt()->alpha, 0);
  run.run(600);
  EXPECT_DOUBLE_EQ(t.head_txt()->alpha, 1);
  EXPECT_DOUBLE_EQ(t.caro().boxH, uikit::layoutOf(*run.app).getScreenH() / 1.9);
  EXPECT_DOUBLE_EQ(t.headerCont().y + t.headerCont().height(), t.caro().y);  // layout "123"
  EXPECT_DOUBLE_EQ(t.footerCont().y, 900);
  t.caro().change("next");
  // The text is swapped as soon as the page changes, while its fade-in follows later.
  EXPECT_EQ(t.head_txt()->getText(), "Визит за секунды");
  EXPECT_DOUBLE_EQ(t.footer_txt()->alpha, 0);
  run.run(900);
  EXPECT_DOUBLE_EQ(t.footer_txt()->alpha, 1);
  // The old header has been removed, not left under the new one.
  EXPECT_EQ(t.headerCont().numChildren(), 1);
}

TEST_F(CarouselTest, CarouselTextLayout132AndAMissingKey) {
  CarouselStyle s = style(2);
  s.layout = "132";
  // items counts from 0 and carousel positions from 1, so this is the item that start position 2
  // shows. An unknown label key yields "Nonamed".
  s.items[1].header = "noSuchKey";
  auto& t = run.scene().insert(std::make_unique<CarouselText>(*run.app, 800, 900, s, nullptr, 2));
  EXPECT_EQ(t.head_txt()->getText(), "Nonamed");
  // With "132" the header is on top, then the footer, then the carousel. The gaps scale with the
  // font sizes: a footer size of 40 leaves 0.2 * 40 = 8 above the carousel.
  EXPECT_DOUBLE_EQ(t.footerCont().y + t.footerCont().height() + 0.2 * s.footerFontSize, t.caro().y);
  EXPECT_DOUBLE_EQ(t.headerCont().y + t.headerCont().height() + 0.75 * s.headerFontSize, t.footerCont().y);
}

TEST_F(CarouselTest, CarouselTextDestroyedWhileItsTextsFadeNothingRuns) {
  auto& t = run.scene().insert(std::make_unique<CarouselText>(*run.app, 800, 900, style(3)));
  t.caro().change("next");
  eng::Weak<CarouselText> w(&t);
  run.scene().removeChild(&t);
  EXPECT_FALSE(w);
  run.run(1000);
  // The stroke crosses the place where the carousel was, which must no longer respond to it.
  ASSERT_TRUE(line(kLeftward));
}

class ColsTest : public CarouselTest {
 protected:
  Cols& cols(int n, int start) {
    auto& c = run.scene().insert(std::make_unique<Cols>(*run.app, 800, 1000, n, start));
    for (int i = 1; i <= n; ++i)
      for (int r = 0; r < 12; ++r)
        c.scrollBox(i).add(std::make_unique<Text>(*run.app, "Колонка " + std::to_string(i), 600, "default"));
    return c;
  }
};

TEST_F(ColsTest, StartsOnTheStartColumnAndIgnoresItAgain) {
  auto& c = cols(3, 2);
  EXPECT_EQ(c.cur, 2);
  EXPECT_DOUBLE_EQ(c.col(2).x, 0);
  // Unlike a carousel item that has been paged past, column 1 also waits on the right, although it
  // comes before the start column.
  EXPECT_DOUBLE_EQ(c.col(1).x, 800);
  EXPECT_DOUBLE_EQ(c.col(3).x, 800);
  EXPECT_DOUBLE_EQ(c.sliders().y, 600);
  EXPECT_DOUBLE_EQ(c.sliders().left_btn().height(), 100);
  EXPECT_LT(c.indexOf(&c.col(3)), c.indexOf(&c.bg()));
  // Asking for the current column must start no slide. Otherwise column 2 would be sent out and
  // brought in at the same time.
  c.change(2);
  run.run(1000);
  EXPECT_DOUBLE_EQ(c.col(2).x, 0);
  EXPECT_DOUBLE_EQ(c.col(1).x, 800);
}

TEST_F(ColsTest, PagesByButtonsAndSwipesAndScrollsTheNewColumnToItsTop) {
  auto& c = cols(3, 1);
  // Scrolls column 2 away from its top while it is still hidden, so that the later check for 0
  // proves a reset.
  c.scrollBox(2).cont().scrollToPosition(std::nullopt, -300.0, 0);
  ASSERT_TRUE(run.tapOn(c.sliders().right_btn()));
  run.run(100);
  EXPECT_EQ(c.cur, 2);
  run.run(1000);
  EXPECT_DOUBLE_EQ(c.col(1).x, -800);
  EXPECT_DOUBLE_EQ(c.col(2).x, 0);
  run.run(400);
  EXPECT_DOUBLE_EQ(c.scrollBox(2).cont().contentPosition().y, 0);
  ASSERT_TRUE(line("drag 600 300 100 300 200"));  // leftward: the next
  EXPECT_EQ(c.cur, 3);
  // A swipe bypasses the side buttons, so their own position has to be updated along with the
  // column's.
  EXPECT_EQ(c.sliders().cur, 3);
  run.run(1500);
  EXPECT_DOUBLE_EQ(c.col(3).x, 0);
  ASSERT_TRUE(line("drag 600 300 100 300 200"));  // at the last: nothing
  EXPECT_EQ(c.cur, 3);
  ASSERT_TRUE(line("drag 100 300 600 300 200"));
  EXPECT_EQ(c.cur, 2);
  run.run(2000);
  EXPECT_DOUBLE_EQ(c.col(3).x, 800);
  EXPECT_DOUBLE_EQ(c.col(2).x, 0);
  c.change(1);
  run.run(300);
  c.change(3);  // during a slide: the leaving column is put away first
  // Column 2 was leaving to the right for change(1), so it is put at 800 before columns 1 and 3
  // begin to move.
  EXPECT_DOUBLE_EQ(c.col(2).x, 800);
  run.run(1000);
  EXPECT_DOUBLE_EQ(c.col(1).x, -800);
  EXPECT_DOUBLE_EQ(c.col(3).x, 0);
}

TEST_F(ColsTest, DestroyedWhileSlidingNothingRuns) {
  auto& c = cols(2, 1);
  c.change(2);
  eng::Weak<Cols> w(&c);
  run.scene().removeChild(&c);
  EXPECT_FALSE(w);
  run.run(2000);
  ASSERT_TRUE(line("drag 600 300 100 300 200"));
}

}  // namespace
}  // namespace app::test
