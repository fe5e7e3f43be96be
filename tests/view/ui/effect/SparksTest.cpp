/*
 * Checks the spark effects in three phases: the state right after construction, the motion as the
 * clock advances, and the silence after destroy or removal. Start values are random, so they are
 * checked as ranges, while fixed starting points are checked exactly. The count of running tweens
 * shows whether a removed effect left work behind.
 */
#include <gtest/gtest.h>

#include "tests/view/ui/UiRun.h"
#include "view/ui/effect/FlyingSparks.h"
#include "view/ui/effect/ShadeBottom.h"
#include "view/ui/effect/Sparks.h"

namespace app::test {
namespace {

TEST(Sparks, RiseFromTheBottomEdgeAndStartAgain) {
  UiRun run;
  auto& s = run.scene().insert(std::make_unique<Sparks>(*run.app, 400, 600, 30));
  ASSERT_EQ(s.items.size(), 30u);
  EXPECT_NE(s.cont().find("s30"), nullptr);
  EXPECT_DOUBLE_EQ(s.bg().alpha, 0.01);
  for (auto& sp : s.items) {
    auto* p = sp.obj.get();
    ASSERT_TRUE(p);
    EXPECT_DOUBLE_EQ(p->y, 600);
    EXPECT_DOUBLE_EQ(p->alpha, 0);
    EXPECT_DOUBLE_EQ(p->width(), 32);  // one frame of the sheet
    EXPECT_LE(sp.yPos, 300);
    EXPECT_GE(sp.time, 2000);
    EXPECT_LE(sp.time, 4000);
  }
  run.run(8001);  // every spark has arrived at least once and risen again
  for (auto& sp : s.items) {
    EXPECT_LE(sp.obj->y, 600);
    EXPECT_TRUE(sp.tween.active());
  }
  // destroy stops the motion but keeps the items readable: the heights are copied right after it
  // and must be the same 5000 ms later.
  s.destroy();
  std::vector<double> ys;
  for (auto& sp : s.items) ys.push_back(sp.obj->y);
  run.run(5000);
  for (size_t i = 0; i < ys.size(); ++i) EXPECT_DOUBLE_EQ(s.items[i].obj->y, ys[i]);
}

TEST(Sparks, FlyingSparksBurstFromTheMiddle) {
  UiRun run;
  auto& f = run.scene().insert(std::make_unique<FlyingSparks>(*run.app, 400, 200, 20, "brand"));
  ASSERT_EQ(f.items.size(), 20u);
  // The middle of a 400 by 200 area is (200, 100), and each spark starts there whatever its random
  // size, opacity and delay.
  for (auto& sp : f.items) {
    auto* r = sp.obj.get();
    EXPECT_DOUBLE_EQ(r->x, 200);
    EXPECT_DOUBLE_EQ(r->y, 100);
    EXPECT_GE(r->width(), 2);
    EXPECT_LE(r->width(), 22);
    EXPECT_GE(r->alpha, 0.5);
    EXPECT_LE(r->alpha, 0.9);
    EXPECT_GE(sp.delay, 0);
    EXPECT_LE(sp.delay, 4000);
  }
  EXPECT_NE(f.cont().find("spark20"), nullptr);
  // A count of zero is allowed: the item list stays empty and destroy has nothing to stop.
  auto& empty = run.scene().insert(std::make_unique<FlyingSparks>(*run.app, 100, 100, 0));
  empty.destroy();
  EXPECT_TRUE(empty.items.empty());
}

// Removed without destroy, mid-flight: nothing of them runs on (ASan watches).
TEST(Sparks, GoneWithoutDestroyNothingRuns) {
  UiRun run;
  auto& s = run.scene().insert(std::make_unique<Sparks>(*run.app, 800, 1200, 400));
  auto& f = run.scene().insert(std::make_unique<FlyingSparks>(*run.app, 400, 400, 100));
  run.run(3000);
  // Proves that tweens were in flight before the removal; without it the final zero could pass on
  // effects that never started.
  EXPECT_GT(run.rt->tweens.running(), 0u);
  s.removeSelf();
  f.removeSelf();
  run.run(10000);
  EXPECT_EQ(run.rt->tweens.running(), 0u);
}

TEST(Sparks, ShadeBottomStretchesToTheWidth) {
  UiRun run;
  auto& sh = run.scene().insert(std::make_unique<ShadeBottom>(*run.app, 640, 99));
  ASSERT_NE(sh.shade(), nullptr);
  EXPECT_DOUBLE_EQ(sh.shade()->width(), 640);
  EXPECT_DOUBLE_EQ(sh.shade()->height(), 120);
}

}  // namespace
}  // namespace app::test
