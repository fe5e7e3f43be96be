#include "engine/plugins/Sensors.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/core/Trace.h"
#include "engine/plugins/Plugins.h"

using namespace eng;

namespace {

struct SensorsTest : ::testing::Test {
  ManualClock clock;
  Timers timers{clock};
  Trace trace;
  Plugins plugins{trace, timers, clock, false};
  std::map<std::string, CommandFn> cmd;
  void SetUp() override {
    registerPluginCommands(plugins, [this](std::string n, CommandFn f) { cmd[n] = std::move(f); });
  }
  void step() {
    clock.advance(33);
    timers.update();
  }
};

TEST_F(SensorsTest, HarnessCommandsReachTheListeners) {
  auto owner = std::make_shared<int>(0);
  std::vector<LocationEvent> loc;
  std::vector<double> heading;
  std::vector<AccelEvent> accel;
  Handle a = plugins.sensors().onLocation([&](const LocationEvent& e) { loc.push_back(e); }, owner);
  Handle b = plugins.sensors().onHeading([&](const HeadingEvent& e) { heading.push_back(e.magnetic); }, owner);
  Handle c = plugins.sensors().onAccelerometer([&](const AccelEvent& e) { accel.push_back(e); }, owner);
  ASSERT_TRUE(cmd["location"]({"55.75", "37.62"}).ok());
  ASSERT_TRUE(cmd["location-error"]({}).ok());
  ASSERT_TRUE(cmd["heading"]({"370"}).ok());
  ASSERT_TRUE(cmd["accel"]({"0.1", "-0.2", "shake"}).ok());
  EXPECT_TRUE(loc.empty());  // delivered between steps, not inside the command
  step();
  ASSERT_EQ(loc.size(), 2u);
  EXPECT_DOUBLE_EQ(loc[0].latitude, 55.75);
  EXPECT_TRUE(loc[1].isError());
  EXPECT_EQ(heading, std::vector<double>{10});
  ASSERT_EQ(accel.size(), 1u);
  EXPECT_TRUE(accel[0].isShake);
  EXPECT_DOUBLE_EQ(accel[0].yGravity, -0.2);
  for (auto bad : std::vector<eng::Words>{{"x", "1"}, {"91", "0"}, {"1"}})
    EXPECT_FALSE(cmd["location"](bad).ok());
  EXPECT_FALSE(cmd["accel"]({"1", "2", "wobble"}).ok());
}

TEST_F(SensorsTest, AListenerWhoseOwnerDiedIsNeverCalled) {
  int calls = 0;
  Handle h;
  {
    auto owner = std::make_shared<int>(0);
    h = plugins.sensors().onHeading([&](const HeadingEvent&) { ++calls; }, owner);
    ASSERT_TRUE(cmd["heading"]({"90"}).ok());  // queued while the owner lived
  }
  // The handle h is still held here, so it is the owner's death that must stop the queued reading
  // and take the listener off the list.
  step();
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(plugins.sensors().listenerCount(), 0);
}

TEST_F(SensorsTest, AListenerCanDropItselfAndOthersWhileBeingCalled) {
  auto owner = std::make_shared<int>(0);
  int first = 0, second = 0;
  // Declared ahead of both listeners because the first callback captures them by reference, and h2
  // is filled in only after that callback is registered.
  Handle h1, h2;
  h1 = plugins.sensors().onAccelerometer([&](const AccelEvent&) {
    ++first;
    // The callback cancels itself and then still uses its captures for h2, so the function must
    // stay alive until it returns.
    h1.cancel();
    h2.cancel();
  }, owner);
  h2 = plugins.sensors().onAccelerometer([&](const AccelEvent&) { ++second; }, owner);
  // Two readings are queued. The first reaches the first listener, which cancels both, and the
  // second finds nobody, hence the counts 1 and 0.
  ASSERT_TRUE(cmd["accel"]({"0", "0"}).ok());
  ASSERT_TRUE(cmd["accel"]({"0", "0"}).ok());
  step();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
}

}  // namespace
