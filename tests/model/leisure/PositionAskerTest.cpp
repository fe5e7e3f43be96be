#include "model/leisure/PositionAsker.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace app::leisure {
namespace {

// The platform: every ask waits for the test to answer it.
struct AskerTest : ::testing::Test {
  eng::ManualClock clock;
  eng::Timers timers{clock};
  std::vector<std::function<void(const PositionFix&)>> pending;
  int asks = 0, giveUps = 0;
  std::vector<std::pair<double, double>> fixes;

  std::unique_ptr<PositionAsker> make() {
    return std::make_unique<PositionAsker>(
        timers,
        [this](std::function<void(const PositionFix&)> cb) {
          ++asks;
          pending.push_back(std::move(cb));
        },
        [this](double lat, double lon) { fixes.push_back({lat, lon}); }, [this] { ++giveUps; });
  }
  // Answers the latest ask, then lets the clock run ms.
  void answer(PositionFix f, double ms = 1000) {
    auto cb = pending.back();
    pending.clear();
    cb(f);
    clock.advance(ms);
    timers.update();
  }
};

TEST_F(AskerTest, GivesUpOnceAfterTheHundredAndFirstFailureAboutAHundredSecondsOn) {
  auto a = make();
  a->start();
  int i = 0;
  while (!pending.empty() && i < 500) {
    ++i;
    // Errors and exact 0, 0 fixes alike.
    answer(i % 2 ? PositionFix{0, 0, true} : PositionFix{0, 0, false});
  }
  EXPECT_EQ(asks, 101);
  EXPECT_EQ(giveUps, 1);
  EXPECT_TRUE(fixes.empty());
  EXPECT_FALSE(a->running());
  EXPECT_NEAR(clock.now(), 101 * 1000, 1);
  clock.advance(10000);
  timers.update();
  EXPECT_EQ(asks, 101) << "and asks no more";
}

TEST_F(AskerTest, AFixEndsTheLoopAndANewStartBeginsAgain) {
  auto a = make();
  a->start();
  for (int i = 0; i < 50; ++i) answer({0, 0, true});
  answer({55.79, 49.12, false});
  EXPECT_EQ(fixes, (std::vector<std::pair<double, double>>{{55.79, 49.12}}));
  EXPECT_FALSE(a->running());
  EXPECT_TRUE(pending.empty());

  a->start();  // a new loop counts its failures from 0
  for (int i = 0; i < 100; ++i) answer({0, 0, true});
  EXPECT_EQ(giveUps, 0);
  answer({0, 0, true});
  EXPECT_EQ(giveUps, 1);
}

TEST_F(AskerTest, OneLoopAtATimeAndNothingAfterStopOrDestruction) {
  auto a = make();
  a->start();
  auto first = pending.back();
  a->start();  // the first loop's answer no longer counts
  first({1, 1, false});
  EXPECT_TRUE(fixes.empty());
  a->stop();
  answer({2, 2, false});
  EXPECT_TRUE(fixes.empty());

  a->start();
  answer({0, 0, true}, 0);  // a retry waits
  a.reset();
  clock.advance(5000);
  timers.update();
  EXPECT_EQ(asks, 3);
}

}  // namespace
}  // namespace app::leisure
