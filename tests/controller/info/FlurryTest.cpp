/*
 * Checks what the application reports about its use: Flurry's analytics events, the Thanks flag
 * and the Admin switch. The Flurry fixture joins a temporary directory, a trace and timers on a
 * manual clock. Flurry sends through eng::Analytics, turn() lets due timers run, and the tests
 * then read the trace to see what was sent and what was held back.
 */
#include "controller/info/Flurry.h"

#include <gtest/gtest.h>

#include "controller/info/Admin.h"
#include "controller/info/Thanks.h"
#include "main/Settings.h"
#include "tests/support/HttpPeer.h"

namespace app {
namespace {

struct FlurryTest : ::testing::Test {
  testsup::TempSandbox box;
  // Members are initialised in the order they are declared: fs needs box, timers needs clock, and
  // plugin needs trace and timers. Moving one above what it uses would hand over an object that is
  // not built yet.
  eng::Fs fs{box / "res", box.path()};
  eng::Trace trace;
  eng::ManualClock clock;
  eng::Timers timers{clock};
  eng::Analytics plugin{trace, timers};

  void turn() {
    clock.advance(1);
    timers.update();
  }
  std::vector<std::string> events() {
    std::vector<std::string> out;
    // Entries of the same kind without an event field are skipped, so the result lists named
    // events only.
    for (auto& e : trace.eventsOf("analytics"))
      if (e.contains("event")) out.push_back(e["event"]);
    return out;
  }
  std::string traceText() {
    std::string all;
    for (auto& e : trace.events()) all += e.dump() + "\n";
    return all;
  }
};

TEST_F(FlurryTest, FirstStartIsAnInstallationLaterStartsAreLaunches) {
  // Each pass builds new Analytics and Flurry objects, as a restart would, while the directory
  // stays. What the first pass leaves on disk is all that can make the later ones launches.
  for (int run = 0; run < 3; ++run) {
    eng::Analytics a(trace, timers);
    Flurry stat(a, fs, trace, "KEY-123", "Android", false);
    turn();
  }
  EXPECT_EQ(events(), (std::vector<std::string>{"Android: Первая установка", "Android: Запуск приложения",
                                                "Android: Запуск приложения"}));
  EXPECT_TRUE(fs.exists(fs.path("first.json", eng::Dir::Documents)));
  EXPECT_EQ(traceText().find("KEY-123"), std::string::npos);
}

TEST_F(FlurryTest, NothingInTheSimulatorOrWithoutAKey) {
  for (auto [key, simulator] : std::vector<std::pair<std::string, bool>>{{"KEY", true}, {"", false}}) {
    eng::Analytics a(trace, timers);
    Flurry stat(a, fs, trace, key, "Android", simulator);
    turn();
    EXPECT_FALSE(stat.add("page", {{"id", "menu"}}));
    EXPECT_FALSE(a.isStarted());
  }
  EXPECT_TRUE(trace.eventsOf("analytics").empty());
  // Not even first.json may be written, so such a run leaves no sign of a first start behind.
  EXPECT_FALSE(fs.exists(fs.path("first.json", eng::Dir::Documents)));
}

TEST_F(FlurryTest, EventsCarryNoTokenOrPassword) {
  Flurry stat(plugin, fs, trace, "KEY", "", false, "Device");
  stat.setSecrets([] { return std::vector<std::string>{"s3cr3t-pass", "tok-abcdef"}; });
  turn();
  // Fields are dropped for two reasons. password, userToken, x-access-token and pwd go by their
  // names; note and the second list element go because their text holds a secret. A text that
  // merely contains one is removed whole, not masked, and the search reaches into nested objects
  // and lists.
  EXPECT_TRUE(stat.add("Руна", {{"layout", "three"},
                                {"password", "s3cr3t-pass"},
                                {"userToken", "tok-abcdef"},
                                {"x-access-token", "tok-abcdef"},
                                {"note", "said tok-abcdef aloud"},
                                {"nested", {{"pwd", "x"}, {"ok", 1}, {"list", {"a", "s3cr3t-pass"}}}}}));
  auto sent = trace.eventsOf("analytics").back();
  EXPECT_EQ(sent["event"], "Device: Руна");  // the fallback word when the system names no platform
  // Dumping and parsing again turns the ordered trace value into a plain json, so the order of the
  // keys does not affect the comparison.
  EXPECT_EQ(nlohmann::json::parse(sent["params"].dump()),
            (nlohmann::json{{"layout", "three"}, {"nested", {{"ok", 1}, {"list", {"a"}}}}}));
  std::string t = traceText();
  for (std::string secret : {"s3cr3t-pass", "tok-abcdef", "KEY\""}) EXPECT_EQ(t.find(secret), std::string::npos) << secret;
  // A secret in the event's name refuses the whole event, since there is no field to drop.
  EXPECT_FALSE(stat.add("login tok-abcdef"));
}

TEST_F(FlurryTest, OnlyCredentialNamesAreDroppedAndPlainParametersGoAsTheyAre) {
  Flurry stat(plugin, fs, trace, "KEY", "Android", false);
  stat.setSecrets([] { return std::vector<std::string>{"s3cr3t-pass", "tok-abcdef"}; });
  turn();
  auto sent = [&] { return nlohmann::json::parse(trace.eventsOf("analytics").back()["params"].dump()); };
  // cardKey and monkey contain "key" and author contains "auth", yet all three stay. The four
  // others go by name alone, as their values are not among the secrets.
  EXPECT_TRUE(stat.add("Руна", {{"cardKey", "fehu"}, {"author", "Иван"}, {"monkey", 1}, {"authToken", "x"},
                                {"mySecret", "y"}, {"Password2", "z"}, {"userPwd", "w"}}));
  EXPECT_EQ(sent(), (nlohmann::json{{"cardKey", "fehu"}, {"author", "Иван"}, {"monkey", 1}}));

  struct Case {
    const char* name;
    Value param;
    // Parameters need not be an object: numbers, texts and lists go through unchanged. A secret or
    // a null becomes an empty object, and the event is still sent.
    nlohmann::json want;
  } cases[] = {
      {"card id as a number", 17, 17},
      {"card id as a text", "_fehu", "_fehu"},
      {"a list", Value::array({1, 2}), nlohmann::json::array({1, 2})},
      {"the password itself", "s3cr3t-pass", nlohmann::json::object()},
      {"nothing", Value(), nlohmann::json::object()},
  };
  for (auto& c : cases) {
    EXPECT_TRUE(stat.add("Руна", c.param)) << c.name;
    EXPECT_EQ(sent(), c.want) << c.name;
  }
}

TEST(ThanksTest, RuneScreensKeepTheFlagOthersLowerIt) {
  eng::Trace trace;
  Thanks thx(trace);
  thx.check("menu");
  EXPECT_TRUE(trace.eventsOf("console").empty());
  // wait() raises the flag, the two rune screens leave it up, and menu lowers it with one console
  // line. about then finds it down and writes nothing, so the count stays 1.
  thx.wait();
  thx.check("rune");
  thx.check("runeList");
  EXPECT_TRUE(thx.waitForThanks);
  thx.check("menu");
  EXPECT_FALSE(thx.waitForThanks);
  EXPECT_EQ(trace.eventsOf("console").back()["line"], "================ SAY THANKS, menu");
  thx.check("about");
  EXPECT_EQ(trace.eventsOf("console").size(), 1u);
}

TEST(AdminTest, OnlyTheDeploymentSettingSwitchesItOn) {
  // An Admin built without an argument is off, the same as the default setting.
  EXPECT_FALSE(Admin().check());
  EXPECT_FALSE(Admin(Settings().admin).check());  // off by default
  Settings s;
  s.admin = true;
  EXPECT_TRUE(Admin(s.admin).check());
}

}  // namespace
}  // namespace app
