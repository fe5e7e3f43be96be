/*
 * Covers the time of day as the program sees it. A local time text is parsed, passed in as the
 * --now option, and then carried forward by the run's own clock. A wall clock made for a window
 * instead follows the system and cannot be set.
 */
#include <gtest/gtest.h>

#include "engine/anim/WallClock.h"
#include "engine/host/Options.h"
#include "engine/host/Runtime.h"
#include "tests/support/HttpPeer.h"

namespace {

// Splits a time into fields in the machine's own zone, the one the parser is expected to use, so
// the checks do not depend on a particular zone.
std::tm local(std::time_t t) {
  std::tm tm{};
  localtime_r(&t, &tm);
  return tm;
}

TEST(WallClock, LocalTimeTextsAreReadExactlyOrRefused) {
  auto t = eng::parseLocalTime("2026-03-07T07:03:00");
  ASSERT_TRUE(t);
  std::tm tm = local(*t);
  EXPECT_EQ(tm.tm_year + 1900, 2026);
  EXPECT_EQ(tm.tm_mon + 1, 3);
  EXPECT_EQ(tm.tm_mday, 7);
  EXPECT_EQ(tm.tm_hour, 7);
  EXPECT_EQ(tm.tm_min, 3);
  EXPECT_EQ(tm.tm_sec, 0);
  EXPECT_EQ(eng::parseLocalTime("2026-03-07T07:03"), t);
  // Dates that do not exist, such as 30 February, must be refused and not rolled over into March.
  // A zone suffix or a space for the T is refused as well.
  for (const char* bad : {"", "2026-03-07", "2026-03-07 07:03:00", "2026-02-30T10:00:00",
                          "2026-13-01T00:00:00", "2026-03-07T24:00:00", "2026-03-07T07:03:00Z", "tomorrow"})
    EXPECT_FALSE(eng::parseLocalTime(bad)) << bad;
}

TEST(WallClock, NowOptionStartsAHeadlessRunThereAndMovesWithItsClock) {
  auto o = eng::parseOptions({"--headless", "--now", "2026-03-07T07:03:00"});
  ASSERT_TRUE(o.ok()) << o.error();
  EXPECT_EQ(o.value().now, eng::parseLocalTime("2026-03-07T07:03:00"));
  auto bad = eng::parseOptions({"--now", "07:03"});
  ASSERT_FALSE(bad.ok());
  EXPECT_EQ(bad.error(), "--now must be a local time like 2026-03-07T07:03:00, not 07:03");

  testsup::TempSandbox sandbox;
  o.value().sandbox = sandbox.path();
  eng::Runtime rt(o.value());
  EXPECT_EQ(rt.wall.now(), *o.value().now);
  // 61000 ms of run time move the wall clock by 61 seconds.
  rt.runFor(61000);
  EXPECT_EQ(rt.wall.now(), *o.value().now + 61);
  rt.wall.set(*o.value().now + 3600);
  EXPECT_EQ(local(rt.wall.now()).tm_hour, 8);
}

TEST(WallClock, TheWindowKeepsTheRealTime) {
  eng::ManualClock clock;
  eng::WallClock wall(clock, false);
  // Neither this set nor the advance below may show; two seconds are allowed between the two
  // readings.
  wall.set(0);
  clock.advance(1e9);
  std::time_t real = std::time(nullptr);
  EXPECT_NEAR(static_cast<double>(wall.now()), static_cast<double>(real), 2);
}

}  // namespace
