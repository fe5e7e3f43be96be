/*
 * Drives a SceneManager with a hand-moved clock and checks the order of scene phases, the alpha of
 * the views and when scenes die. A call to gotoScene() only asks for a change; the next update()
 * starts it, and later updates carry the transition on as the clock advances. Recording scenes
 * write their phases to a shared Log, which the tests empty between steps so that each expectation
 * covers one stretch of time. Counts of the layer's children are read after flushRemoved().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Timers.h"
#include "engine/display/Shapes.h"
#include "engine/scene/SceneManager.h"

namespace eng {
namespace {

// Writes each phase it goes through to a shared log; counts live instances.
struct Log {
  std::vector<std::string> lines;
  // alive falls again in the destructor while made only grows, so together they tell a new
  // instance from a reused one and show whether the old one is gone.
  int alive = 0, made = 0;
  nlohmann::json lastParams;
};

class Recording : public Scene {
 public:
  Recording(Log& log, std::string name) : log_(log), name_(std::move(name)) {
    ++log_.alive;
    ++log_.made;
  }
  ~Recording() override { --log_.alive; }
  void create(Group& view, const nlohmann::json& params) override {
    log_.lines.push_back(name_ + ":create");
    log_.lastParams = params;
    view.make<Rect>(800, 1200);
    // Runs after the phase and the parameters are recorded, so a hook that asks for another scene
    // still leaves "create" in the log.
    if (onCreate) onCreate(view);
  }
  void show(ScenePhase p) override { log_.lines.push_back(name_ + ":show " + scenePhaseName(p)); }
  void hide(ScenePhase p) override { log_.lines.push_back(name_ + ":hide " + scenePhaseName(p)); }
  void destroy() override { log_.lines.push_back(name_ + ":destroy"); }
  // Optional; a test sets it inside the factory, before the manager receives the scene and calls
  // create().
  std::function<void(Group&)> onCreate;

 private:
  Log& log_;
  std::string name_;
};

class SceneManagerTest : public ::testing::Test {
 protected:
  SceneManagerTest() {
    // The lambda copies only the pointer, which stays valid because the ids are string literals.
    for (const char* id : {"a", "b", "c"})
      scenes.add(id, [this, id] { return std::make_unique<Recording>(log, id); });
  }
  void step(double ms) {
    // The clock moves first, so this very update already sees the new time.
    clock.advance(ms);
    scenes.update();
  }
  // Opens "a" at once and forgets its phases.
  void openA() {
    scenes.gotoScene("a");
    scenes.update();
    log.lines.clear();
  }
  // Hands over the lines and leaves the log empty, so the next call returns only the phases logged
  // since this one.
  std::vector<std::string> take() { return std::exchange(log.lines, {}); }

  Stage stage{800, 1200};
  ManualClock clock;
  Trace trace;
  // Built from stage, clock and trace, so it must stay declared below them: members are
  // constructed in declaration order.
  SceneManager scenes{stage, clock, trace};
  Log log;
};

TEST_F(SceneManagerTest, CrossFadeRunsThePhasesInOrderAndRecyclesTheOld) {
  openA();
  // A weak handle lets the test watch the view die without keeping it alive.
  Weak<Group> oldView = scenes.current()->view();
  ASSERT_TRUE(scenes.gotoScene("b", {"crossFade", 500, {{"card", "42"}}}));
  EXPECT_EQ(take(), std::vector<std::string>{});  // nothing until the step
  scenes.update();
  EXPECT_EQ(take(), (std::vector<std::string>{"a:hide will", "b:create", "b:show will"}));
  EXPECT_EQ(scenes.currentId(), "b");
  EXPECT_EQ(scenes.previousId(), "a");
  Group* newView = scenes.current()->view();
  ASSERT_NE(newView, nullptr);
  EXPECT_EQ(newView->parent(), &stage.sceneLayer());
  EXPECT_DOUBLE_EQ(newView->alpha, 0);
  // 250 of 500 ms is half way: the new view has risen to 0.5 while the old one has sunk to 0.5.
  step(250);
  EXPECT_DOUBLE_EQ(newView->alpha, 0.5);
  EXPECT_DOUBLE_EQ(oldView->alpha, 0.5);
  EXPECT_TRUE(scenes.busy());
  step(250);
  // The old scene is hidden and destroyed before the new one hears that it is fully shown.
  EXPECT_EQ(take(), (std::vector<std::string>{"a:hide did", "a:destroy", "b:show did"}));
  EXPECT_FALSE(oldView);
  flushRemoved();
  EXPECT_EQ(stage.sceneLayer().numChildren(), 1);
  EXPECT_DOUBLE_EQ(newView->alpha, 1);
  EXPECT_EQ(log.alive, 1);
  EXPECT_FALSE(scenes.busy());
  EXPECT_EQ(log.lastParams, (nlohmann::json{{"card", "42"}}));
  EXPECT_EQ(scenes.current()->params()["card"], "42");
}

TEST_F(SceneManagerTest, FadeTakesTheOldOutThenTheNewIn) {
  openA();
  Weak<Group> oldView = scenes.current()->view();
  scenes.gotoScene("b", {"fade", 400, {}});
  scenes.update();
  Group* newView = scenes.current()->view();
  // The 400 ms split into 200 out and 200 in. At 100 ms the old view is at 1 - 100/200 = 0.5 and
  // the new one still at 0; at 300 ms the old one is at 0 and the new one at (300 - 200)/200 =
  // 0.5.
  step(100);
  EXPECT_DOUBLE_EQ(oldView->alpha, 0.5);
  EXPECT_DOUBLE_EQ(newView->alpha, 0);
  step(200);
  EXPECT_DOUBLE_EQ(oldView->alpha, 0);
  EXPECT_DOUBLE_EQ(newView->alpha, 0.5);
  step(100);
  EXPECT_FALSE(oldView);
  EXPECT_DOUBLE_EQ(newView->alpha, 1);
}

TEST_F(SceneManagerTest, ImmediateChangeCompletesInOneStep) {
  openA();
  scenes.gotoScene("b", {"", 500, {}});
  // The clock never moves here, so the 500 ms are not waited for: one update runs both the "will"
  // and the "did" phases.
  scenes.update();
  EXPECT_EQ(take(), (std::vector<std::string>{"a:hide will", "b:create", "b:show will", "a:hide did",
                                              "a:destroy", "b:show did"}));
  EXPECT_FALSE(scenes.busy());
  EXPECT_EQ(log.alive, 1);
}

TEST_F(SceneManagerTest, FirstSceneHasNoPredecessor) {
  scenes.gotoScene("a", {"crossFade", 500, {}});
  scenes.update();
  step(500);
  EXPECT_EQ(take(), (std::vector<std::string>{"a:create", "a:show will", "a:show did"}));
  EXPECT_EQ(scenes.previousId(), "");
}

TEST_F(SceneManagerTest, EveryChangeMakesAFreshSceneAndTracesIt) {
  openA();
  scenes.gotoScene("b");
  scenes.update();
  scenes.gotoScene("a");
  scenes.update();
  // The scenes are a, b and a again: going back builds a new "a" instead of reviving the first.
  EXPECT_EQ(log.made, 3);
  EXPECT_EQ(log.alive, 1);
  auto screens = trace.eventsOf("screen");
  // openA() clears the phase log but not the trace, so its own event is at index 0.
  ASSERT_EQ(screens.size(), 3u);
  EXPECT_EQ(screens[1]["id"], "b");
  EXPECT_EQ(screens[2]["id"], "a");
}

TEST_F(SceneManagerTest, UnknownIdChangesNothing) {
  openA();
  Scene* before = scenes.current();
  EXPECT_FALSE(scenes.gotoScene("nowhere"));
  scenes.update();
  EXPECT_EQ(scenes.current(), before);
  EXPECT_EQ(scenes.currentId(), "a");
  auto lines = trace.eventsOf("console");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["line"], "@ gotoScene: no scene nowhere");
  // The single event comes from openA(); a refused change must not be traced as a screen.
  EXPECT_EQ(trace.eventsOf("screen").size(), 1u);
}

TEST_F(SceneManagerTest, ChangeDuringATransitionFinishesTheRunningOneFirst) {
  openA();
  scenes.gotoScene("b", {"crossFade", 500, {}});
  scenes.update();
  step(200);
  // Drops the opening phases of the change to "b", which is now 200 ms into its 500.
  take();
  scenes.gotoScene("c", {"crossFade", 500, {}});
  scenes.update();
  // The remaining 300 ms are cut short: "b" gets its "show did" before its "hide will", so no
  // scene is asked to leave half shown.
  EXPECT_EQ(take(), (std::vector<std::string>{"a:hide did", "a:destroy", "b:show did", "b:hide will",
                                              "c:create", "c:show will"}));
  EXPECT_EQ(log.alive, 2);
  step(500);
  EXPECT_EQ(take(), (std::vector<std::string>{"b:hide did", "b:destroy", "c:show did"}));
  EXPECT_EQ(log.alive, 1);
  flushRemoved();
  EXPECT_EQ(stage.sceneLayer().numChildren(), 1);
}

TEST_F(SceneManagerTest, SceneMayAskForTheNextFromItsOwnHandlers) {
  // "b" leaves for "c" from its create (as a screen that redirects would):
  // its own destroy happens later, outside its code.
  scenes.add("b", [this] {
    auto s = std::make_unique<Recording>(log, "b");
    // Called from inside create(), this only queues the change, so "b" is not destroyed while its
    // own code is running.
    s->onCreate = [this](Group&) { scenes.gotoScene("c"); };
    return s;
  });
  openA();
  scenes.gotoScene("b");
  // The first update ends on "b", although "c" is already asked for; the second one makes the
  // change.
  scenes.update();
  EXPECT_EQ(scenes.currentId(), "b");
  scenes.update();
  EXPECT_EQ(scenes.currentId(), "c");
  EXPECT_EQ(log.alive, 1);
}

TEST_F(SceneManagerTest, WorkOwnedByTheOldSceneDiesWithIt) {
  Timers timers{clock};
  int fired = 0;
  scenes.add("b", [&] {
    auto s = std::make_unique<Recording>(log, "b");
    // The hook runs after s has been returned and emptied, so it needs a plain pointer. That stays
    // valid because the hook is a member of the scene it points to.
    Recording* raw = s.get();
    s->onCreate = [&, raw](Group& view) {
      timers
          .after(
              1000, [&fired] { ++fired; }, raw->lifeToken())
          .detach();
      timers
          .after(
              1000, [&fired] { ++fired; }, view.lifeToken())
          .detach();
    };
    return s;
  });
  scenes.gotoScene("b");
  scenes.update();
  scenes.gotoScene("a", {"crossFade", 300, {}});
  scenes.update();
  step(300);
  flushRemoved();
  // The timers were due at 1000 ms and the clock now reads 1300, so a count of 0 means they were
  // cancelled, not that they are still waiting.
  clock.advance(1000);
  timers.update();
  EXPECT_EQ(fired, 0);
}

TEST_F(SceneManagerTest, OverlaysSurviveSceneChanges) {
  // Lives in the overlay layer, apart from the scene layer whose views come and go with each
  // change.
  Rect& banner = stage.overlayLayer().make<Rect>(800, 100);
  Weak<Rect> w = &banner;
  openA();
  scenes.gotoScene("b");
  scenes.update();
  flushRemoved();
  EXPECT_TRUE(w);
}

TEST_F(SceneManagerTest, ThrowingPhaseStillDestroysTheOldScene) {
  struct Bad : Recording {
    using Recording::Recording;
    void hide(ScenePhase p) override {
      Recording::hide(p);
      // Logs first and throws only in the second phase, so the change is already under way when
      // the error occurs.
      if (p == ScenePhase::Did) throw std::runtime_error("boom");
    }
  };
  scenes.add("bad", [this] { return std::make_unique<Bad>(log, "bad"); });
  scenes.gotoScene("bad");
  scenes.update();
  scenes.gotoScene("a");
  // The error still reaches the caller, but only after the change is complete: the old scene is
  // destroyed, "a" is current and has had its "show did".
  EXPECT_THROW(scenes.update(), std::runtime_error);
  EXPECT_EQ(log.alive, 1);
  EXPECT_EQ(scenes.currentId(), "a");
  EXPECT_FALSE(scenes.busy());
  auto lines = take();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "bad:destroy"), lines.end());
  EXPECT_EQ(lines.back(), "a:show did");
}

}  // namespace
}  // namespace eng
