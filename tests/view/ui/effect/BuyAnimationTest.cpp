/*
 * Checks the timing of a purchase animation that grows an image, then removes itself 2000 ms after
 * its start. Weak pointers tell when an instance is gone, and console lines count the finished
 * ones.
 */
#include <gtest/gtest.h>

#include "tests/view/ui/UiRun.h"
#include "view/ui/effect/BuyAnimation.h"

namespace app::test {
namespace {

size_t gcLines(const UiRun& run) {
  size_t n = 0;
  // rfind with position 0 matches only at the start of the line.
  for (auto& e : run.rt->trace.eventsOf("console"))
    if (e.value("line", "").rfind("--/GC:", 0) == 0) ++n;
  return n;
}

TEST(BuyAnimation, SwellsFallsAndRemovesItselfAfter2000ms) {
  UiRun run;
  run.rt->stage.setFocus(&run.scene());
  auto& a = BuyAnimation::start(*run.app);
  EXPECT_EQ(run.rt->stage.focus(), nullptr);
  ASSERT_NE(a.img(), nullptr);
  EXPECT_DOUBLE_EQ(a.img()->xScale, 0);
  EXPECT_DOUBLE_EQ(a.img()->x, a.boxW / 2);
  EXPECT_DOUBLE_EQ(a.img()->y, a.boxH / 3);
  EXPECT_FALSE(a.bg().onTouch);
  eng::Weak<BuyAnimation> w(&a);
  run.run(700);
  EXPECT_DOUBLE_EQ(w->img()->xScale, 3);
  run.run(1300);
  EXPECT_FALSE(w);
  EXPECT_EQ(gcLines(run), 1u);
}

TEST(BuyAnimation, TwoStarted500msApartEachGoAtTheirOwnTime) {
  UiRun run;
  eng::Weak<BuyAnimation> first(&BuyAnimation::start(*run.app));
  run.run(500);
  eng::Weak<BuyAnimation> second(&BuyAnimation::start(*run.app));
  // The first is now 1999 ms old, one short of its end; the second is 1499 ms old.
  run.run(1499);
  EXPECT_TRUE(first);
  run.run(1);
  EXPECT_FALSE(first);
  EXPECT_TRUE(second);
  EXPECT_GT(second->img()->xScale, 1);
  run.run(500);
  EXPECT_FALSE(second);
  EXPECT_EQ(gcLines(run), 2u);
}

TEST(BuyAnimation, RemovedEarlyNothingRuns) {
  UiRun run;
  auto& a = BuyAnimation::start(*run.app);
  run.run(800);
  // Removal at 800 ms must also drop the pending end, so no console line follows.
  a.removeSelf();
  run.run(3000);
  EXPECT_EQ(gcLines(run), 0u);
  EXPECT_EQ(run.rt->tweens.running(), 0u);
}

}  // namespace
}  // namespace app::test
