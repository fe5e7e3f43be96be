/*
 * Drives a complete run, built by HostRun, through its clock, input, timers, tweens, scenes,
 * drawing and trace. Time moves by harness "wait" lines or by direct step() calls, and both go
 * through frame steps on a virtual clock. Within a step, queued input comes first, then timers,
 * then the tweens and scene changes they start, then the draw, and removed objects are destroyed
 * last. The tests record what callbacks and the presenter see, so they check this order as well as
 * the final state.
 */
#include "engine/host/Runtime.h"

#include <gtest/gtest.h>

#include "tests/engine/host/HostFixture.h"

using hosttest::HostRun;

namespace {

// A wait is cut into full frame steps and a last step that lands exactly on the requested time: 50
// gives one step at f and one at 50. A wait of 0 still makes one step, at time 0.
TEST(Runtime, WaitAdvancesTheVirtualClockByExactlyTheTimeInFrameSteps) {
  struct Case {
    double ms;
    std::vector<double> frames;  // app times of the frame steps
  };
  const double f = eng::Runtime::kFrameMs;
  const Case cases[] = {
      {100, {f, 2 * f, 100}},
      {50, {f, 50}},
      {10, {10}},
      {0, {0}},
      {1000, {}},
  };
  for (auto& c : cases) {
    HostRun run;
    std::vector<double> frames;
    auto h = run.rt.timers.onFrame([&](double now) { frames.push_back(now); });
    // The cast makes the command read "wait 100"; std::to_string on a double would write
    // "100.000000".
    ASSERT_TRUE(run.rt.harness.runLine("wait " + std::to_string(static_cast<int>(c.ms))).ok());
    EXPECT_EQ(run.rt.now(), c.ms);
    // The 1000 ms case leaves its frame list empty, so only the number of steps is compared.
    if (c.ms == 1000) {
      EXPECT_EQ(frames.size(), 30u);
    } else {
      ASSERT_EQ(frames.size(), c.frames.size()) << c.ms;
      for (size_t i = 0; i < frames.size(); ++i) EXPECT_NEAR(frames[i], c.frames[i], 1e-9) << c.ms;
    }
  }
}

// Each wait is shorter than a frame, so every one ends on a partial step. The comparison is exact:
// rounding left over from 300 such steps would show here.
TEST(Runtime, WaitsAddUpWithoutDrift) {
  HostRun run;
  for (int i = 0; i < 300; ++i) ASSERT_TRUE(run.rt.harness.runLine("wait 10").ok());
  EXPECT_EQ(run.rt.now(), 3000);
}

// The peer delays its reply by 300 ms while the script waits only 40 virtual ms. The reply can
// land inside the wait only if virtual time stands still while the request is open. The 40 ms wait
// has two steps, at f and at 40, and the reply must arrive in the first.
TEST(Runtime, ARequestInFlightHoldsTheClockUntilItsReply) {
  testsup::HttpPeer peer;
  peer.on("GET", "/slow", testsup::PeerReply(200, "late").withDelay(300));
  HostRun run;
  std::optional<double> at;
  eng::HttpRequest req;
  req.url = peer.url("/slow");
  auto h = run.rt.http.request(req, [&](const eng::HttpReply& r) {
    EXPECT_EQ(r.body, "late");
    at = run.rt.now();
  });
  ASSERT_TRUE(run.rt.harness.runLine("wait 40").ok());
  ASSERT_TRUE(at.has_value()) << "the reply landed within the wait";
  EXPECT_NEAR(*at, eng::Runtime::kFrameMs, 1e-9) << "in the first frame step";
}

// Two steps of 33 ms reach 66, so the timer at 50 fires in the second. The tween it starts must
// put its start value on the object before that same step draws, or one frame would flash the
// object at full alpha.
TEST(Runtime, ATweenStartedByATimerIsAppliedInTheSameStep) {
  HostRun run;
  eng::Rect& r = run.rt.stage.sceneLayer().make<eng::Rect>(10, 10);
  eng::TweenHandle tween;
  auto t = run.rt.timers.after(50, [&] {
    eng::TweenSpec s;
    s.set(eng::Prop::Alpha, 0).time = 1000;
    tween = run.rt.tweens.from(r, s);  // appears from transparent
  });
  std::vector<double> drawnAlpha;
  // Samples alpha at the moment of drawing, so the last entry is what the latest frame showed, not
  // what was set afterwards.
  run.rt.presenter = [&] { drawnAlpha.push_back(r.alpha); };
  run.rt.step(33);
  run.rt.step(33);  // the timer fires in this step
  ASSERT_TRUE(tween.active());
  EXPECT_EQ(r.alpha, 0) << "the start value is set before this step's draw";
  ASSERT_FALSE(drawnAlpha.empty());
  EXPECT_EQ(drawnAlpha.back(), 0) << "no frame shows the object before its tween";
}

// The timer only asks for the scene. The switch has to be complete by the draw of the same step,
// so the presenter already sees the new screen name.
TEST(Runtime, ASceneAskedForByATimerComesInBeforeTheDraw) {
  HostRun run;
  std::vector<std::string> drawnOn;
  run.rt.presenter = [&] { drawnOn.push_back(run.rt.currentScreen()); };
  auto t = run.rt.timers.after(10, [&] { run.rt.scenes.gotoScene("fixture"); });
  run.rt.step(20);
  EXPECT_EQ(run.rt.currentScreen(), "fixture");
  ASSERT_FALSE(drawnOn.empty());
  EXPECT_EQ(drawnOn.back(), "fixture");
  ASSERT_NE(run.rt.currentView(), nullptr);
  EXPECT_NE(run.rt.currentView()->findPath("button"), nullptr);
}

TEST(Runtime, InputComesBeforeTimersAndRemovedObjectsGoAtTheEndOfTheStep) {
  HostRun run;
  // The destructor reports through a reference to a bool in the test, so destruction can be
  // checked without touching the object once it is gone.
  struct Probe : eng::Rect {
    Probe(bool& d) : Rect(800, 800), destroyed(d) {}
    ~Probe() override { destroyed = true; }
    bool& destroyed;
  };
  bool destroyed = false;
  std::vector<std::string> order;
  auto& p = run.rt.stage.sceneLayer().insert(std::make_unique<Probe>(destroyed));
  p.onTap = [&](const eng::TapEvent&) {
    order.push_back("tap");
    return true;
  };
  auto t = run.rt.timers.after(10, [&] {
    order.push_back("timer");
    p.removeSelf();
    EXPECT_FALSE(destroyed) << "still alive while the step runs";
  });
  // The tap is queued here and delivered by the next step, which is why it can be ordered against
  // a timer that falls due in that step.
  run.rt.tap(100, 100);
  run.rt.step(20);
  EXPECT_EQ(order, (std::vector<std::string>{"tap", "timer"}));
  // removeSelf() only detaches the object; the end of the step destroys it. From here on p is a
  // dangling reference.
  EXPECT_TRUE(destroyed);
}

TEST(Runtime, DrawsOnlyWhenSomethingChanged) {
  HostRun run;
  int draws = 0;
  run.rt.presenter = [&] { ++draws; };
  run.rt.step(33);
  // Taken after the first step, so the test doesn't depend on how many draws the start of a run
  // needs.
  int first = draws;
  run.rt.step(33);
  run.rt.step(33);
  EXPECT_EQ(draws, first) << "nothing changed";
  run.rt.stage.sceneLayer().make<eng::Rect>(5, 5);
  run.rt.step(33);
  EXPECT_EQ(draws, first + 1);
}

// animating() is true while a frame request is held, a tween runs or input is queued. Each cause
// is switched on and off in turn, and the answer must fall back to false each time.
TEST(Runtime, AnimatingWhileSomethingMovesByItself) {
  HostRun run;
  EXPECT_FALSE(run.rt.animating());
  auto frame = run.rt.timers.onFrame([](double) {});
  EXPECT_FALSE(run.rt.animating()) << "a frame listener alone does not keep the window awake";
  {
    // The request lasts as long as this object, so leaving the block withdraws it.
    auto awake = run.rt.wantFrames();
    EXPECT_TRUE(run.rt.animating());
  }
  EXPECT_FALSE(run.rt.animating());
  eng::Rect& r = run.rt.stage.sceneLayer().make<eng::Rect>(10, 10);
  eng::TweenSpec s;
  s.set(eng::Prop::X, 100).time = 100;
  auto tween = run.rt.tweens.to(r, s);
  EXPECT_TRUE(run.rt.animating());
  ASSERT_TRUE(run.rt.harness.runLine("wait 200").ok());
  EXPECT_FALSE(run.rt.animating());
  EXPECT_EQ(r.x, 100);
  // Nothing steps the run here; the tap stays queued until deliverInput() hands it out.
  run.rt.tap(5, 5);
  EXPECT_TRUE(run.rt.animating()) << "queued input";
  run.rt.deliverInput();
  EXPECT_FALSE(run.rt.animating());
}

TEST(Runtime, AnExceptionInACallbackBecomesAConsoleLineAndTheRunGoesOn) {
  HostRun run;
  int later = 0;
  // Both timers are due at 10 and the throwing one was added first, so the second runs only if the
  // exception is caught around the callback.
  auto bad = run.rt.timers.after(10, [] { throw std::runtime_error("boom"); });
  auto good = run.rt.timers.after(10, [&] { ++later; });
  // Two steps let the second timer run either in the step of the exception or in the one after it.
  run.rt.step(20);
  run.rt.step(20);
  EXPECT_EQ(later, 1);
  auto lines = run.console();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "@ loop: boom");

  // A tap listener that throws: the script line still holds and the next runs.
  ASSERT_EQ(run.script("open fixture\n"), 0);
  run.rt.currentView()->findPath("button.face")->onTap = [](const eng::TapEvent&) -> bool {
    throw std::logic_error("tap failed");
  };
  EXPECT_EQ(run.script("tap \"Нажми\"\nwait 100\nexpect screen fixture\n"), 0) << run.err.str();
  EXPECT_EQ(run.console().back(), "@ loop: tap failed");

  // A frame listener that always throws does not stop the timers.
  int ticks = 0;
  auto f = run.rt.timers.onFrame([](double) { throw std::runtime_error("frame"); });
  auto tick = run.rt.timers.every(33, [&](int) { ++ticks; });
  ASSERT_TRUE(run.rt.harness.runLine("wait 200").ok());
  // A 33 ms timer comes due six times in 200 ms, the last at 198; asking for five leaves room for
  // one tick.
  EXPECT_GE(ticks, 5);
}

// The content area is at least 800 by 1200 and grows along one axis to match the screen's shape.
// For 720x1280, 800 * 1280 / 720 is 1422.2, taken up to 1423; for 1536x2048, 1200 * 1536 / 2048
// gives a width of 900.
TEST(Runtime, ContentAreaFollowsTheScreenOption) {
  struct Case {
    const char* screen;
    double w, h;
  };
  const Case cases[] = {
      {"720x1280", 800, 1423},
      {"1080x1620", 800, 1200},
      {"1536x2048", 900, 1200},
  };
  for (auto& c : cases) {
    auto o = eng::parseOptions({"--headless", "--screen", c.screen});
    ASSERT_TRUE(o.ok()) << c.screen;
    HostRun run(o.value());
    EXPECT_EQ(run.rt.stage.contentWidth(), c.w) << c.screen;
    EXPECT_EQ(run.rt.stage.contentHeight(), c.h) << c.screen;
    EXPECT_EQ(run.rt.renderer.pixelWidth(), o.value().screenWidth);
    EXPECT_EQ(run.rt.renderer.pixelHeight(), o.value().screenHeight);
  }
}

TEST(Runtime, HeadlessRunsOnTheVirtualClockAndTracesScreenChanges) {
  HostRun run;
  EXPECT_NE(run.rt.manualClock(), nullptr);
  // The wait comes first so that the traced time must be 500; a trace that ignored the clock would
  // show 0.
  ASSERT_EQ(run.script("wait 500\nopen fixture\n"), 0);
  auto screens = run.rt.trace.eventsOf("screen");
  ASSERT_EQ(screens.size(), 1u);
  EXPECT_EQ(screens[0]["id"], "fixture");
  EXPECT_EQ(screens[0]["t"], 500);
}

TEST(Runtime, TraceGoesToTheFileAsJsonLines) {
  testsup::TempSandbox dir("liventa-trace");
  eng::Options o;
  o.trace = (dir / "trace.jsonl").string();
  {
    // The run ends with this block, before the file is read back, so what is read is the finished
    // trace.
    HostRun run(o);
    ASSERT_EQ(run.script("open fixture\nwait 100\n"), 0);
    run.rt.trace.console("@ test: hello");
  }
  std::ifstream in(dir / "trace.jsonl");
  std::vector<nlohmann::json> lines;
  // parse() throws on a line that is not complete JSON, which fails the test, so each line must
  // stand as a document of its own.
  for (std::string l; std::getline(in, l);) lines.push_back(nlohmann::json::parse(l));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["ev"], "screen");
  EXPECT_EQ(lines[0]["t"], 0);
  EXPECT_EQ(lines[1]["ev"], "console");
  EXPECT_EQ(lines[1]["line"], "@ test: hello");
  EXPECT_EQ(lines[1]["t"], 100);
}

// Construction still succeeds; the failure is kept and read through setupError().
TEST(Runtime, AnUnwritableTraceFileIsASetupError) {
  eng::Options o;
  o.trace = "/nonexistent-dir/trace.jsonl";
  HostRun run(o);
  EXPECT_EQ(run.rt.setupError(), "cannot write the trace file /nonexistent-dir/trace.jsonl");
}

}  // namespace
