/*
 * Exercises the Facebook client against a recording share plugin on a manual clock, so the
 * plugin's queued events arrive only when turn moves time on. An action stays pending until a
 * login event, runs once and is then cleared. Requests are read back from the trace through
 * actions, and outcomes from console lines through msgs. The last tests check the share texts and
 * data with no client at all.
 */
#include "controller/net/Facebook.h"

#include "model/share/ShareData.h"

#include <gtest/gtest.h>

namespace app {
namespace {

// The order of the members matters: timers takes the clock, and plugin takes the trace and the
// timers, so each must be built before its user and destroyed after it.
struct FacebookTest : ::testing::Test {
  eng::Trace trace;
  eng::ManualClock clock;
  eng::Timers timers{clock};
  eng::Social plugin{trace, timers};
  ShareTexts texts;

  // One turn has to carry the chain of login, request and reply. Several passes let a timer set by
  // one step fire in a later one.
  void turn() {
    for (int i = 0; i < 3; ++i) {
      clock.advance(1);
      timers.update();
    }
  }
  std::vector<nlohmann::ordered_json> actions(const std::string& a) {
    std::vector<nlohmann::ordered_json> out;
    for (auto& e : trace.eventsOf("share"))
      if (e["action"] == a) out.push_back(e);
    return out;
  }
  std::vector<std::string> msgs() {
    std::vector<std::string> out;
    for (auto& e : trace.eventsOf("console")) {
      std::string l = e["line"];
      // Matches the prefix at position 0 only, then cuts off its five characters.
      if (l.rfind("MSG: ", 0) == 0) out.push_back(l.substr(5));
    }
    return out;
  }
};

TEST_F(FacebookTest, PendingActionRunsOnceNotOnEveryLaterLogin) {
  Facebook fb(plugin, trace, "app-1", texts);
  fb.init();
  turn();
  EXPECT_TRUE(actions("request").empty());
  // The first init had nothing pending and so sent no request; this action logs in again with the
  // publishing permission and then posts.
  fb.postPhoto(ShareData("Руна", "Описание руны", texts));
  turn();
  ASSERT_EQ(actions("request").size(), 1u);
  EXPECT_EQ(actions("request")[0]["path"], "me/feed");
  EXPECT_EQ(actions("request")[0]["method"], "POST");
  EXPECT_EQ(actions("request")[0]["params"]["name"], "Руна");
  EXPECT_EQ(actions("login").back()["permissions"], nlohmann::ordered_json::array({"publish_actions"}));
  EXPECT_EQ(fb.pending(), Facebook::Action::None);

  fb.init();  // a later login event
  turn();
  fb.onEvent({"session", "login", false, {}});
  turn();
  EXPECT_EQ(actions("request").size(), 1u);
  // In order: the first init, the login for the photo, its result, the second init and the event
  // passed in by hand.
  EXPECT_EQ(msgs(), (std::vector<std::string>{"login", "login", "Photo Posted", "login", "login"}));
}

TEST_F(FacebookTest, OutcomesOfEachAction) {
  // The injected time source fixes the greeting's moment, so the message sent can be compared
  // exactly with greetingAt.
  Facebook fb(plugin, trace, "app-1", texts, [] { return std::time_t(1800000000); });
  fb.getInfo();
  turn();  // the recorder answers "{}": no name
  fb.postMsg();
  turn();
  EXPECT_EQ(actions("request").back()["params"]["message"], fb.greetingAt(1800000000));
  EXPECT_EQ(fb.greetingAt(1800000000).rfind(texts.greeting + " ", 0), 0u);
  fb.showDialog();
  turn();
  auto d = actions("dialog");
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0]["kind"], "feed");
  // Parsed again into plain json, which sorts its keys, so the order of the parameters does not
  // matter.
  EXPECT_EQ(nlohmann::json::parse(d[0]["params"].dump()),
            (nlohmann::json{{"name", "Заголовок"}, {"description", "Описание"}, {"link", texts.dialogLink}}));
  fb.logOut();
  turn();
  EXPECT_EQ(actions("logout").size(), 1u);
  // Each of the three actions gives a login line and then its outcome: an empty name, the fixed
  // text for the post, and the dialog's raw answer "{}". Logging out adds a single line.
  EXPECT_EQ(msgs(), (std::vector<std::string>{"login", "", "login", "Message Posted", "login", "{}", "logout"}));
}

TEST_F(FacebookTest, InfoReportsTheUsersName) {
  Facebook fb(plugin, trace, "app-1", texts);
  fb.getInfo();
  // Both events are handed over directly, with no turn, so the plugin's own "{}" answer cannot
  // arrive in between.
  fb.onEvent({"session", "login", false, {}});
  fb.onEvent({"request", {}, false, R"({"name":"Иван Петров","id":"1"})"});
  EXPECT_EQ(msgs().back(), "Иван Петров");
  EXPECT_EQ(actions("request").back()["path"], "me");
}

TEST_F(FacebookTest, FailedPostReportsPostFailedOnly) {
  Facebook fb(plugin, trace, "app-1", texts);
  plugin.failNextRequest("denied");
  fb.postMsg();
  turn();
  EXPECT_EQ(msgs(), (std::vector<std::string>{"login", "Post failed"}));
  // A failure clears the pending action too; otherwise the next login would repeat the post.
  EXPECT_EQ(fb.pending(), Facebook::Action::None);
}

TEST_F(FacebookTest, WithoutAnApplicationIdNothingIsSent) {
  Facebook fb(plugin, trace, "", texts);
  fb.init();
  fb.postMsg();
  fb.showDialog("a", "b");
  fb.logOut();
  turn();
  // Not even a login is recorded, so the empty id stops each call before it reaches the plugin.
  EXPECT_TRUE(trace.eventsOf("share").empty());
  EXPECT_FALSE(fb.available());
}

TEST_F(FacebookTest, DestroyedClientHearsNothing) {
  auto fb = std::make_unique<Facebook>(plugin, trace, "app-1", texts);
  fb->postMsg();
  // Destroyed before the turn, while the login is still to be delivered: the late event must not
  // reach the freed client.
  fb.reset();
  turn();
  EXPECT_TRUE(actions("request").empty());
}

TEST(ShareDataTest, DescAppearsOnlyWithNameAndDescription) {
  ShareTexts t;
  Value both = ShareData("a", "b", t);
  EXPECT_EQ(both["desc"], "b");
  EXPECT_EQ(both["link"], t.link);
  EXPECT_EQ(both["caption"], t.caption);
  EXPECT_EQ(both["picture"], t.picture);
  // The field is a string that holds JSON, not a nested array, hence the parse before comparing.
  EXPECT_EQ(parseJson(both["actions"].get<std::string>()),
            Value::array({Value{{"name", "Learn More"}, {"link", t.link}}}));
  EXPECT_FALSE(ShareData("a", "", t).contains("desc"));
  EXPECT_FALSE(ShareData("", "b", t).contains("desc"));
}

TEST(ShareDataTest, TextsComeFromTheSettings) {
  ShareTexts t = ShareTexts::fromSettings({{"shareLink", "https://x.example/"}, {"shareGreeting", 5}});
  EXPECT_EQ(t.link, "https://x.example/");
  EXPECT_EQ(t.greeting, ShareTexts().greeting);  // not a text: the default stays
  EXPECT_EQ(ShareData("a", "b", t)["link"], "https://x.example/");
}

}  // namespace
}  // namespace app
