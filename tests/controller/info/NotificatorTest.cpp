/*
 * Checks how Notificator turns delays, moments and calendar dates into scheduled notifications,
 * and how it cancels them. Two clocks are at work: wall gives the present time from which the
 * seconds to wait are computed, while the manual clock with its timers decides when a scheduled
 * notification fires. Tests move them separately and read the outcome from the trace's phases or
 * from the plugin's own schedule.
 */
#include "controller/info/Notificator.h"

#include <gtest/gtest.h>

namespace app {
namespace {

struct NotificatorTest : ::testing::Test {
  eng::Trace trace;
  eng::ManualClock clock;
  eng::Timers timers{clock};
  eng::Notifications plugin{trace, timers, clock};
  std::time_t now = 1800000000;
  // Reads now at each call through this, so a test can change the time after the Notificator is
  // built.
  Notificator::Now wall = [this] { return now; };

  // Picks the notification entries of one phase, in the order they were recorded.
  std::vector<nlohmann::ordered_json> phases(const std::string& phase) {
    std::vector<nlohmann::ordered_json> out;
    for (auto& e : trace.eventsOf("notification"))
      if (e["phase"] == phase) out.push_back(e);
    return out;
  }
};

TEST_F(NotificatorTest, ScheduledAndCancelledShowInTheTrace) {
  Notificator n(plugin, trace, wall);
  auto id = n.setAlert("Встреча через час", 2, 3600);
  ASSERT_TRUE(id);
  auto s = phases("schedule");
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0]["alert"], "Встреча через час");
  EXPECT_EQ(s[0]["sound"], "data/sound/event.mp3");
  EXPECT_EQ(s[0]["seconds"], 3600);
  EXPECT_EQ(nlohmann::json::parse(s[0]["custom"].dump()), (nlohmann::json{{"type", 2}, {"msg", "Встреча через час"}}));

  n.removeAlert(*id);
  ASSERT_EQ(phases("cancel").size(), 1u);
  EXPECT_EQ(phases("cancel")[0]["id"], *id);
  // One millisecond past the due time, so the alert would have fired by now had it not been
  // cancelled.
  clock.advance(3600 * 1000 + 1);
  timers.update();
  EXPECT_TRUE(phases("fire").empty());
}

TEST_F(NotificatorTest, KindChoosesTheSound) {
  Notificator n(plugin, trace, wall);
  for (auto [kind, sound] : std::vector<std::pair<int, std::string>>{
           {1, ""}, {2, "data/sound/event.mp3"}, {3, "data/sound/azan.mp3"}}) {
    n.setAlert("x", kind, 10);
    EXPECT_EQ(plugin.scheduled().back().request.sound, sound) << kind;
  }
}

TEST_F(NotificatorTest, DateAlertIsTheMomentLessTheMinutesBefore) {
  Notificator n(plugin, trace, wall);
  // 30 minutes less 10 leaves 20, or 1200 seconds. The next call gives 5 - 10 = -5 minutes and the
  // last one -1; both are refused and add nothing to the schedule.
  EXPECT_TRUE(n.setDateAlert("Событие", 3, now + 30 * 60, 10));
  EXPECT_EQ(phases("schedule").back()["seconds"], 1200);
  EXPECT_FALSE(n.setDateAlert("Скоро", 3, now + 5 * 60, 10));
  EXPECT_FALSE(n.setDateAlert("Прошло", 3, now - 60, 0));
  EXPECT_EQ(plugin.scheduled().size(), 1u);
}

TEST_F(NotificatorTest, CalendarTimeIsTakenInUtc) {
  // now is 15 January 2027, 08:00:00 UTC.
  struct Case {
    const char* name;
    CalendarTime at;
    std::optional<double> seconds;
  } cases[] = {
      {"an hour later", {2027, 1, 15, 9, 0, 0}, 3600},
      {"next day, with seconds", {2027, 1, 16, 8, 0, 30}, 86430},
      {"leap day", {2028, 2, 29, 8, 0, 0}, 86400.0 * (365 + 45)},
      {"the moment itself", {2027, 1, 15, 8, 0, 0}, std::nullopt},
      {"the past", {2026, 12, 31, 23, 59, 59}, std::nullopt},
      {"no 30 February", {2027, 2, 30, 8, 0, 0}, std::nullopt},
      {"no 29 February in 2027", {2027, 2, 29, 8, 0, 0}, std::nullopt},
      {"no month 13", {2027, 13, 1, 0, 0, 0}, std::nullopt},
      {"no hour 24", {2027, 1, 16, 24, 0, 0}, std::nullopt},
  };
  Notificator n(plugin, trace, wall);
  for (auto& c : cases) {
    auto id = n.setAlert("Намаз", 3, c.at);
    // Must be an assertion that stops the test: after a refused alert, back() below would show the
    // entry of an earlier case.
    ASSERT_EQ(id.has_value(), c.seconds.has_value()) << c.name;
    if (c.seconds) EXPECT_EQ(phases("schedule").back()["seconds"], *c.seconds) << c.name;
  }
  EXPECT_EQ(plugin.scheduled().back().request.sound, "data/sound/azan.mp3");
}

TEST_F(NotificatorTest, ANewNotificatorCancelsWhatWasScheduledBefore) {
  Notificator first(plugin, trace, wall);
  first.setAlert("a", 1, 60);
  first.setAlert("b", 1, 120);
  Notificator second(plugin, trace, wall);
  EXPECT_TRUE(plugin.scheduled().empty());
  second.setAlert("c", 1, 60);
  second.clearAlerts();
  EXPECT_TRUE(plugin.scheduled().empty());
  // One from each of the two constructors and one from clearAlerts().
  EXPECT_EQ(phases("cancelAll").size(), 3u);
}

TEST_F(NotificatorTest, DueNotificationFiresWithoutTroubleAfterTheNotificatorIsGone) {
  {
    // The block ends the Notificator before the alert is due. The schedule belongs to the plugin,
    // so the alert still fires, and firing must not reach back into the destroyed object.
    Notificator n(plugin, trace, wall);
    n.setAlert("x", 1, 1);
  }
  clock.advance(1001);
  timers.update();
  EXPECT_EQ(phases("fire").size(), 1u);
}

}  // namespace
}  // namespace app
