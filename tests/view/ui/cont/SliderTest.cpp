/*
 * Exercises a picture slider by playing scripted drags over it and then running simulated time.
 * Horizontal swipes change the current picture at once, while the pictures reach their places and
 * the dot is marked when the slide ends. Vertical swipes are handed to a callback, whose words the
 * fixture gathers in words. Pictures and dots count from 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/view/ui/UiRun.h"
#include "view/ui/cont/Img.h"
#include "view/ui/cont/Slider.h"
#include "view/ui/panel/Dots.h"

namespace app::test {
namespace {

const std::string kWide = "tests/view/ui/fixtures/wide400x200.png";

class SliderTest : public ::testing::Test {
 protected:
  // The 999 passed as height gives way to that of the fitted picture: 200 * 600 / 400 = 300.
  Slider& slider(int pictures) {
    std::vector<std::string> paths(pictures, kWide);
    auto& s = run.scene().insert(std::make_unique<Slider>(
        *run.app, 600, 999, paths, [this](const std::string& w) { words.push_back(w); }));
    s.x = 100;
    s.y = 200;
    return s;
  }
  ::testing::AssertionResult line(const std::string& l) {
    auto r = run.rt->harness.runLine(l);
    if (r.ok()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << l << ": " << r.error();
  }
  UiRun run;
  std::vector<std::string> words;
};

// The slider is 600 wide and the pictures 300 high: it spans y 200..500.
const char* kLeftward = "drag 600 350 200 350 200";
const char* kRightward = "drag 200 350 600 350 200";

TEST_F(SliderTest, PicturesSetTheHeightAndWaitBesideTheFirst) {
  auto& s = slider(3);
  EXPECT_DOUBLE_EQ(s.bg().height(), 300);
  EXPECT_DOUBLE_EQ(s.bg().width(), 600);
  EXPECT_DOUBLE_EQ(s.clipWidth, 600);
  EXPECT_DOUBLE_EQ(s.clipHeight, 300);
  EXPECT_DOUBLE_EQ(s.img(1).W, 600);
  EXPECT_DOUBLE_EQ(s.img(1).x, 0);
  EXPECT_DOUBLE_EQ(s.img(2).x, 600);
  // Pictures 2 and 3 wait at the same x, one width to the right, not in a row at 600 and 1200.
  EXPECT_DOUBLE_EQ(s.img(3).x, 600);
  EXPECT_EQ(s.dots().count, 3);
  EXPECT_DOUBLE_EQ(s.dots().dot(1)->xScale, 1.5);
  EXPECT_DOUBLE_EQ(s.dots().x, 300);
  // The row's top is 300 - 48 = 252, so y itself is 252 + 8 = 260.
  EXPECT_DOUBLE_EQ(s.dots().y - 16 / 2, 300 - 3 * 16);  // the row's top, before the mark
}

TEST_F(SliderTest, HorizontalSwipesPageAndMarkTheDotWhenTheSlideEnds) {
  auto& s = slider(3);
  ASSERT_TRUE(line(kLeftward));
  EXPECT_EQ(s.cur, 2);
  EXPECT_DOUBLE_EQ(s.dots().dot(1)->xScale, 1.5);  // marked when the slide ends
  run.run(250);
  EXPECT_DOUBLE_EQ(s.img(1).x, -600);
  EXPECT_DOUBLE_EQ(s.img(2).x, 0);
  EXPECT_DOUBLE_EQ(s.dots().dot(2)->xScale, 1.5);
  EXPECT_DOUBLE_EQ(s.dots().dot(1)->xScale, 1);
  ASSERT_TRUE(line(kLeftward));
  // This swipe also comes before the slide from 2 to 3 has been given its time, and cur must still
  // stop at 3.
  ASSERT_TRUE(line(kLeftward));  // at the last: nothing
  run.run(250);
  EXPECT_EQ(s.cur, 3);
  ASSERT_TRUE(line(kRightward));
  run.run(250);
  EXPECT_EQ(s.cur, 2);
  // Going back returns picture 3 to the waiting place on the right, ready for the next leftward
  // swipe.
  EXPECT_DOUBLE_EQ(s.img(3).x, 600);
  EXPECT_DOUBLE_EQ(s.img(2).x, 0);
  EXPECT_TRUE(words.empty());
}

TEST_F(SliderTest, ASwipeDuringASlidePutsTheLeavingPictureAway) {
  auto& s = slider(3);
  ASSERT_TRUE(line("drag 600 350 200 350 34"));  // one frame: the slide has just begun
  ASSERT_TRUE(line("drag 600 350 200 350 34"));
  EXPECT_EQ(s.cur, 3);
  // Picture 1 must be at its end place already, because the new slide is about pictures 2 and 3.
  EXPECT_DOUBLE_EQ(s.img(1).x, -600);
  run.run(250);
  EXPECT_DOUBLE_EQ(s.img(2).x, -600);
  EXPECT_DOUBLE_EQ(s.img(3).x, 0);
}

TEST_F(SliderTest, OnePictureIgnoresHorizontalSwipesButHandsVerticalOnes) {
  auto& s = slider(1);
  ASSERT_TRUE(line(kLeftward));
  ASSERT_TRUE(line(kRightward));
  EXPECT_EQ(s.cur, 1);
  ASSERT_TRUE(line("drag 400 220 400 480 200"));
  ASSERT_TRUE(line("drag 400 480 400 220 200"));
  EXPECT_EQ(words, (std::vector<std::string>{"down", "up"}));
  // Without a callback a vertical swipe just leaves a "---vFunc" line in the console, and words
  // keeps its two entries.
  s.setVerticalSwipe(nullptr);
  ASSERT_TRUE(line("drag 400 220 400 480 200"));
  EXPECT_TRUE(run.consoleHas("---vFunc"));
  EXPECT_EQ(words.size(), 2u);
}

TEST_F(SliderTest, DestroyedWhileSlidingNothingRuns) {
  auto& s = slider(2);
  ASSERT_TRUE(line(kLeftward));
  eng::Weak<Slider> w(&s);
  run.scene().removeChild(&s);
  eng::flushRemoved();
  EXPECT_FALSE(w);
  run.run(500);
  // The drag crosses the place where the slider was; a slider still taking input would add "down"
  // to words.
  ASSERT_TRUE(line("drag 400 220 400 480 200"));
  EXPECT_TRUE(words.empty());
}

}  // namespace
}  // namespace app::test
