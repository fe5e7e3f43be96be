#include "engine/host/WindowHost.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "tests/engine/host/HostFixture.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// SDL's video drivers (D-Bus, EGL loaded on demand) keep allocations they
// never free; leak accounting is paused around SDL video use only, the other
// AddressSanitizer checks stay on.
struct SdlLeaksIgnored {
#if defined(__SANITIZE_ADDRESS__)
  SdlLeaksIgnored() { __lsan_disable(); }
  ~SdlLeaksIgnored() { __lsan_enable(); }
#else
  ~SdlLeaksIgnored() {}  // user-provided, so a scoped instance is not "unused"
#endif
};

// The window host on SDL's offscreen video driver: a real SDL window and
// renderer without a display server.
class WindowHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);  // no GL driver to load (and to leak under LSan)
    if (!std::getenv("DISPLAY")) {
      setenv("DISPLAY", ":offscreen", 1);
      setDisplay_ = true;
    }
    SdlLeaksIgnored quiet;
    if (!eng::WindowHost::probeDisplay().ok()) GTEST_SKIP() << "SDL has no offscreen video driver here";
  }
  void TearDown() override {
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("SDL_RENDER_DRIVER");
    if (setDisplay_) unsetenv("DISPLAY");
  }
  bool setDisplay_ = false;
};

struct WindowRun {
  WindowRun() : rt(prepare()) {
    rt.harness.setOutput(&out);
    rt.scenes.add("fixture", [] { return std::make_unique<hosttest::ButtonScene>(); });
  }
  eng::Options prepare() {
    eng::Options o;
    o.sandbox = sandbox.path();
    o.resources = sandbox.path();
    return o;  // not headless: the real clock
  }
  testsup::TempSandbox sandbox{"liventa-window"};
  std::ostringstream out;
  eng::Runtime rt;
};

TEST_F(WindowHostTest, RunsHarnessLinesOnTheEventThreadAndHoldsThemForWait) {
  WindowRun run;
  ASSERT_EQ(run.rt.manualClock(), nullptr);
  std::istringstream script(
      "open fixture\n"
      "tap \"Нажми\"\n"
      "wait 150\n"
      "screen\n"
      "quit\n"
      "open nowhere\n");
  eng::WindowHost host(run.rt);
  {
    SdlLeaksIgnored quiet;
    EXPECT_EQ(host.run(&script, false), 0);
  }
  auto* scene = dynamic_cast<hosttest::ButtonScene*>(run.rt.scenes.current());
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->taps, 1);
  EXPECT_EQ(run.out.str(), "fixture\n");
  EXPECT_GE(run.rt.now(), 150) << "the line after wait ran only once the time had passed";
  EXPECT_EQ(run.rt.currentScreen(), "fixture") << "nothing after quit ran";
}

TEST_F(WindowHostTest, TheMouseIsTheFingerThroughTheLetterbox) {
  WindowRun run;
  eng::WindowHost host(run.rt);
  // Once the window is up and the fixture is shown, press and release on the
  // button's centre in window pixels, then quit.
  std::vector<eng::Point> touches;
  auto t = run.rt.timers.after(50, [&] {
    run.rt.gotoScreen("fixture", nlohmann::json::object());
    auto* face = run.rt.currentView()->findPath("button.face");
    face->onTouch = [&](const eng::TouchEvent& e) {
      touches.push_back({e.x, e.y});
      // Quit only once the press and the release are in, however slow the machine.
      if (touches.size() == 2)
        run.rt.timers.after(0, [&] { ASSERT_TRUE(run.rt.harness.runLine("quit").ok()); }).detach();
      return false;
    };
    int ww = 0, wh = 0;
    host.windowSize(ww, wh);
    ASSERT_GT(ww, 0);
    // Content (400, 450) is the button's centre; device = content * scale + offset.
    run.rt.renderer.render(run.rt.stage);  // the letterbox, even if the window came up slowly
    double s = run.rt.renderer.scale();
    double dx = 400 * s + run.rt.renderer.offsetX(), dy = 450 * s + run.rt.renderer.offsetY();
    int wx = static_cast<int>(dx * ww / run.rt.renderer.pixelWidth());
    int wy = static_cast<int>(dy * wh / run.rt.renderer.pixelHeight());
    host.pushMouseButton(true, wx, wy);
    host.pushMouseButton(false, wx, wy);
  });
  // A guard for a window that never delivers the clicks.
  auto q = run.rt.timers.after(10000, [&] { ASSERT_TRUE(run.rt.harness.runLine("quit").ok()); });
  {
    SdlLeaksIgnored quiet;
    EXPECT_EQ(host.run(nullptr, false), 0);
  }
  auto* scene = dynamic_cast<hosttest::ButtonScene*>(run.rt.scenes.current());
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->taps, 1);
  ASSERT_EQ(touches.size(), 2u);
  // Window pixels are whole and each is about two content units here.
  EXPECT_NEAR(touches[0].x, 400, 5);
  EXPECT_NEAR(touches[0].y, 450, 5);
}

}  // namespace
