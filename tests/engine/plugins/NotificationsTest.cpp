/*
 * Checks plugins whose work shows up as callbacks and trace events: notifications, analytics,
 * sharing, toasts, speech and printing. Time is a manual clock, and moving it does nothing until
 * the timers are updated, so the two steps go together throughout. The trace is also searched to
 * make sure that keys and tokens given to the plugins don't end up in it.
 */
#include "engine/plugins/Notifications.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/core/Trace.h"
#include "engine/plugins/Plugins.h"

using namespace eng;

namespace {

struct NotificationsTest : ::testing::Test {
  ManualClock clock;
  Timers timers{clock};
  Trace trace;
  Plugins plugins{trace, timers, clock, false};
  std::map<std::string, CommandFn> cmd;
  void SetUp() override {
    registerPluginCommands(plugins, [this](std::string n, CommandFn f) { cmd[n] = std::move(f); });
  }
  void advance(double ms) {
    clock.advance(ms);
    timers.update();
  }
};

TEST_F(NotificationsTest, FiresAtItsTimeOrByTheHarnessAndCancelledOnesNever) {
  auto owner = std::make_shared<int>(0);
  std::vector<NotificationEvent> got;
  Handle h = plugins.notifications().onNotification([&](const NotificationEvent& e) { got.push_back(e); }, owner);
  auto& n = plugins.notifications();
  // Delays are in seconds while the clock counts milliseconds: b, set for 60, is due after
  // advance(60000), when a, set for 1200, still has 1140 seconds to go.
  int a = n.schedule(1200, {"Через 20 минут", "data/sound/event.mp3", {{"type", 2}, {"msg", "Через 20 минут"}}}).value();
  int b = n.schedule(60, {"скоро", "", {}}).value();
  int c = n.schedule(30, {"отменено", "", {}}).value();
  n.cancel(c);
  EXPECT_FALSE(n.schedule(-1, {}).ok());
  advance(60000);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].id, b);
  // Without an argument the command fires what is pending. With c cancelled and b already fired,
  // that is a, long before its own time.
  ASSERT_TRUE(cmd["notification fire"]({}).ok());
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[1].id, a);
  EXPECT_EQ(got[1].request.custom["type"], 2);
  // The clock now stands at 1260 seconds, past the 1200 at which a was due. Having been fired by
  // hand, it must not fire again.
  advance(1200000);
  EXPECT_EQ(got.size(), 2u);  // fired once only
  EXPECT_FALSE(cmd["notification fire"]({}).ok());
  EXPECT_FALSE(cmd["notification fire"]({"x"}).ok());
}

TEST_F(NotificationsTest, CancelAllLeavesNothingToFire) {
  auto& n = plugins.notifications();
  (void)n.schedule(10, {"a", "", {}});
  (void)n.schedule(20, {"b", "", {}});
  n.cancelAll();
  EXPECT_TRUE(n.scheduled().empty());
  EXPECT_FALSE(cmd["notification fire"]({"1"}).ok());
}

TEST(AnalyticsTest, EventsAreSentOnlyWithAKeyAndTheKeyIsNeverTraced) {
  ManualClock clock;
  Timers timers{clock};
  Trace trace;
  Plugins p(trace, timers, clock, false);
  EXPECT_FALSE(p.analytics().init("").ok());
  EXPECT_FALSE(p.analytics().logEvent("Android: Запуск приложения"));
  std::vector<std::string> phases;
  ASSERT_TRUE(p.analytics().init("KEY-123-SECRET", [&](const AnalyticsStart& s) { phases.push_back(s.phase); }).ok());
  clock.advance(1);
  timers.update();
  EXPECT_EQ(phases, std::vector<std::string>{"init"});
  EXPECT_TRUE(p.analytics().logEvent("Android: placeView", {{"page", "place"}}));
  auto ev = trace.eventsOf("analytics");
  ASSERT_EQ(ev.size(), 2u);
  EXPECT_EQ(ev[1]["event"], "Android: placeView");
  // Searching the dumped text covers all fields of an event, and looking for just the start of the
  // key also catches a shortened copy.
  for (auto& e : trace.events()) EXPECT_EQ(e.dump().find("KEY-123"), std::string::npos);
}

TEST(RecordersTest, ShareToastSpeechAndPrintAreTracedWithoutSecrets) {
  ManualClock clock;
  Timers timers{clock};
  Trace trace;
  Plugins p(trace, timers, clock, false);
  std::vector<SocialEvent> social;
  p.social().login("app-1", [&](const SocialEvent& e) { social.push_back(e); }, {"publish_actions"});
  p.social().request("me/feed", "POST", {{"message", "Привет"}, {"access_token", "tok-secret"}});
  // This marks the next request and not the one before it, so of the two posts the second alone
  // comes back as an error. Request results arrive at the callback given to login(), which makes
  // three events in all.
  p.social().failNextRequest("boom");
  p.social().request("me/feed", "POST", {});
  clock.advance(1);
  timers.update();
  ASSERT_EQ(social.size(), 3u);
  EXPECT_EQ(social[0].phase, "login");
  EXPECT_FALSE(social[1].isError);
  EXPECT_TRUE(social[2].isError);
  p.toast().show("Готово");
  p.speech().speak("Здравствуйте");
  EXPECT_FALSE(p.printer().printHtml("/no/such/print.html").ok());
  EXPECT_EQ(trace.eventsOf("share").size(), 3u);
  EXPECT_EQ(trace.eventsOf("toast")[0]["text"], "Готово");
  EXPECT_EQ(trace.eventsOf("speech")[0]["text"], "Здравствуйте");
  // A print that failed because its file is missing leaves no event behind.
  EXPECT_TRUE(trace.eventsOf("print").empty());
  for (auto& e : trace.events()) EXPECT_EQ(e.dump().find("tok-secret"), std::string::npos);
}

}  // namespace
