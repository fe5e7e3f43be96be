// The side panel and the share sheet on a fixture screen, driven through the
// harness: slides, taps beside them, and the publish button following the
// network.
#include <gtest/gtest.h>

#include "controller/net/Facebook.h"
#include "controller/net/NetworkStatus.h"
#include "engine/net/Reachability.h"
#include "model/share/ShareData.h"
#include "tests/view/ui/layer/LayerRun.h"
#include "view/ui/button/Button.h"
#include "view/ui/cont/ScrollBox.h"
#include "view/ui/layer/BlackBox.h"
#include "view/ui/panel/BottomPanel.h"
#include "view/ui/panel/SidePanel.h"
#include "view/ui/panel/TwoButtonBar.h"

namespace app::layertest {
namespace {

// Each test gets its own run with the "companies" screen open and its own count of close
// callbacks.
class SidePanelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(run.rt->gotoScreen("companies", nlohmann::json::object()));
    // The captions are set before any panel is built, and the tests later tap the buttons by these
    // same words.
    run.app->LABELS = {{"backBottomPanel", "Назад"}, {"publishBottomPanel", "Опубликовать"}};
  }
  eng::Group& screen() { return *run.rt->currentView(); }
  SidePanel& sidePanel() {
    auto& p = screen().insert(std::make_unique<SidePanel>(*run.app, [this] { ++closed; }), "sidePanel");
    // The closed position, one screen width to the right. A fully open panel is at x = 0, so a
    // slide shows as x moving between 800 and 0.
    p.x = 800;
    return p;
  }
  // The run's reachability watcher and sharing client, as the start-up makes them.
  void watchers() {
    App& a = *run.app;
    // Created first because the Ping below takes its raw pointer. The watcher in turn works on the
    // runtime's http.
    a.reach = std::make_unique<eng::Reachability>(run.rt->http, 1000, 500);
    // Points both hosts at the test's own peer on the loopback address, so the reports depend on
    // "net off" and "net on" and not on the machine's connection.
    const std::string host = "127.0.0.1:" + std::to_string(run.peer.port());
    a.Pinger = std::make_unique<Ping>(a.reach.get(), run.rt->trace, a.Inf, a.LABELS, host, host);
    a.FB = std::make_unique<Facebook>(run.rt->plugins.social(), run.rt->trace, "app-1", ShareTexts{});
  }
  // Runs app time while the watcher's checks finish.
  void runWatched(double ms) {
    // Alternates polling and app time in slices of 100 ms, so that a finished check can be acted
    // on in the slice after it. A length that is no multiple of 100 is rounded up: 250 would give
    // three slices.
    for (double t = 0; t < ms; t += 100) {
      run.app->reach->poll(run.rt->now(), 300);
      run.run(100);
    }
  }

  LayerRun run;
  int closed = 0;
};

TEST_F(SidePanelsTest, SlidesInAndOutAndCallsBackOnce) {
  auto& p = sidePanel();
  EXPECT_DOUBLE_EQ(p.panelW, 700);
  EXPECT_DOUBLE_EQ(p.menuW, 620);
  // The shade keeps its own width and stretches to the screen height, its right edge on the panel's left.
  auto* shade = p.find("shade");
  // The 700-wide panel sits at the right of an 800-wide screen, so its left edge is at 100 and the
  // 32-wide shade starts at 68.
  ASSERT_TRUE(shade);
  EXPECT_DOUBLE_EQ(shade->width(), 32);
  EXPECT_DOUBLE_EQ(shade->height(), p.boxH);
  EXPECT_DOUBLE_EQ(shade->x + shade->width(), 100);
  EXPECT_FALSE(shade->isVisible);
  EXPECT_FALSE(p.isOpen);
  p.setPanel("open");
  EXPECT_TRUE(p.isOpen);
  run.run(200);
  EXPECT_GT(p.x, 0);
  EXPECT_LT(p.x, 800);
  // 450 ms after opening in all: the slide was under way at 200 and has to be finished here.
  run.run(250);
  EXPECT_DOUBLE_EQ(p.x, 0);
  run.line("shot " +
           (std::filesystem::path(LIVENTA_BINARY_DIR) / "shots" / "panels" / "10-side-panel.png").string());
  // x = 50 lies left of the panel's edge at 100.
  run.line("tap 50 600");  // beside the menu
  EXPECT_FALSE(p.isOpen);
  run.run(420);
  EXPECT_DOUBLE_EQ(p.x, 800);
  EXPECT_EQ(closed, 1);
  // Runs on after the slide has ended, to show that the callback doesn't come a second time.
  run.run(500);
  EXPECT_EQ(closed, 1);
}

TEST_F(SidePanelsTest, SwitchOfAnOpenPanelSlidesOutQuicklyWithoutACallback) {
  auto& p = sidePanel();
  p.open(true);
  EXPECT_DOUBLE_EQ(p.x, 0);
  p.switch_();
  EXPECT_FALSE(p.isOpen);
  // Far shorter than the 420 ms allowed for the tap's slide in the test above. The count stays at
  // 0 because switch_ skips the callback that close makes.
  run.run(110);
  EXPECT_DOUBLE_EQ(p.x, 800);
  EXPECT_EQ(closed, 0);
  p.switch_();
  EXPECT_TRUE(p.isOpen);
  p.close(true);
  EXPECT_EQ(closed, 1) << "an instant close calls back at once";
}

TEST_F(SidePanelsTest, AMenuButtonSlidesThePanelOutAndOpensLobby) {
  auto& p = sidePanel();
  p.open(true);
  run.line("tap \"О проекте\"");
  EXPECT_FALSE(p.isOpen);
  // Covers both the slide out and the change of screen, which is why the test looks at the current
  // scene only now.
  run.run(700);
  EXPECT_EQ(run.rt->scenes.currentId(), "lobby");
  run.line("expect screen lobby");
}

TEST_F(SidePanelsTest, DestroyedWhileSlidingCallsNothing) {
  auto& p = sidePanel();
  p.open(true);
  p.close();
  // Removed with the slide just begun. The 600 ms that follow outlast a normal slide, so a
  // callback still tied to it would have raised the count.
  p.removeSelf();
  run.run(600);
  EXPECT_EQ(closed, 0);
}

TEST_F(SidePanelsTest, BottomPanelCoversTheScreenAndCloses) {
  auto& b = screen().insert(std::make_unique<BottomPanel>(
                                *run.app, Value{{"name", "Руна Феху"}, {"desc", "Богатство и достаток."}}),
                            "bottomPanel");
  // Moves the panel down by its own height. Its content then rests at 0 while closed and at -boxH
  // while open, which is what the checks on cont().y compare with.
  b.y = b.boxH;
  EXPECT_DOUBLE_EQ(b.blackBox().alpha, 0);
  run.line("tap 400 600");  // the transparent shade takes no touches
  EXPECT_FALSE(b.isOpen);
  b.open();
  run.run(450);
  EXPECT_DOUBLE_EQ(b.cont().y, -b.boxH);
  EXPECT_DOUBLE_EQ(b.blackBox().alpha, 1);
  run.line("expect text \"Руна Феху\"");
  run.line("shot " +
           (std::filesystem::path(LIVENTA_BINARY_DIR) / "shots" / "panels" / "11-bottom-panel.png").string());
  run.line("tap \"Назад\"");
  EXPECT_FALSE(b.isOpen);
  run.run(450);
  EXPECT_DOUBLE_EQ(b.cont().y, 0);
  EXPECT_DOUBLE_EQ(b.blackBox().alpha, 0);
  b.setPanel("switch");
  // Lets the opening slide finish, so the second switch starts from a fully open panel.
  run.run(450);
  b.setPanel("switch");
  EXPECT_FALSE(b.isOpen);
  run.run(110);
  EXPECT_DOUBLE_EQ(b.cont().y, 0) << "a switch back takes 100 ms";
}

TEST_F(SidePanelsTest, PublishFollowsTheNetworkAndPublishes) {
  watchers();
  auto& b = screen().insert(
      std::make_unique<BottomPanel>(*run.app, Value{{"name", "Феху"}, {"desc", "Руна."}}), "bottomPanel");
  b.y = b.boxH;
  EXPECT_FALSE(b.okCancel().disabled) << "enabled until the first report";
  b.open();
  runWatched(600);
  EXPECT_DOUBLE_EQ(b.okCancel().ok_btn().alpha, 1);
  run.line("net off");
  // Long enough for the watcher to notice the change and report it; nothing on the panel is
  // expected to change at the moment of "net off".
  runWatched(1500);
  EXPECT_DOUBLE_EQ(b.okCancel().ok_btn().alpha, 0.5);
  run.line("tap \"Опубликовать\"");
  EXPECT_TRUE(run.events("share", "action").empty()) << "dimmed: nothing published";
  EXPECT_TRUE(b.isOpen);
  run.line("net on");
  runWatched(1500);
  EXPECT_DOUBLE_EQ(b.okCancel().ok_btn().alpha, 1);
  run.line("tap \"Опубликовать\"");
  EXPECT_FALSE(b.isOpen) << "closes at once after asking";
  run.run(100);  // the login's answer, then the post
  // The trace may hold other share events as well; only those with the action "request" count as
  // posts.
  std::vector<nlohmann::json> posts;
  for (const auto& ev : run.rt->trace.events())
    if (ev.value("ev", "") == "share" && ev.value("action", "") == "request") posts.push_back(ev);
  // Stops the test when the count is wrong, because the lines below index the first element.
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0]["path"], "me/feed");
  EXPECT_EQ(posts[0]["method"], "POST");
  EXPECT_EQ(posts[0]["params"]["name"], "Феху");
  EXPECT_EQ(posts[0]["params"]["desc"], "Руна.");
}

TEST_F(SidePanelsTest, AReportAfterThePanelHasGoneTouchesNothing) {
  watchers();
  auto& b =
      screen().insert(std::make_unique<BottomPanel>(*run.app, Value{{"name", "x"}, {"desc", "y"}}), "bp");
  runWatched(300);
  b.removeSelf();
  run.run(50);
  // The panel has already gone when the network changes, so this report reaches an app without it.
  // Opening the lobby then takes away the screen too, and further reports follow.
  run.line("net off");
  runWatched(1500);
  run.line("open lobby");
  runWatched(1500);
  // There is no value to compare: the test passes by getting here without a crash.
  SUCCEED();
}

}  // namespace
}  // namespace app::layertest
