// The motion and time components on one fixture scene, rendered to a PNG
// (build dir, shots/ui-motion.png) for a look.
#include <gtest/gtest.h>

#include <filesystem>

#include "controller/clock/Clock.h"
#include "controller/tween/Effects.h"
#include "main/Dates.h"
#include "tests/view/ui/UiRun.h"
#include "view/ui/cont/Stepper.h"
#include "view/ui/effect/FlyingSparks.h"
#include "view/ui/effect/ShadeBottom.h"
#include "view/ui/effect/Sparks.h"
#include "view/ui/panel/TextBar.h"
#include "view/ui/text/Text.h"

namespace app::test {
namespace {

template <class T>
T& at(eng::Group& g, std::unique_ptr<T> c, double x, double y) {
  c->x = x;
  c->y = y;
  return g.insert(std::move(c));
}

TEST(MotionShotTest, StepperSparksShadeAndClocks) {
  UiRun run;
  App& app = *run.app;
  eng::Group& scene = run.scene();
  setLocalNow(*run.rt, {2026, 3, 7, 7, 3, 0});
  auto& dark = at(scene, std::make_unique<eng::Rect>(800, 520), 0, 680);
  dark.fill = eng::Paint::solid({0.12, 0.08, 0.2, 1});
  at(scene, std::make_unique<TextBar>(app, 800, 100, "Движение и время", "cityHeader", "panelBg"), 0, 0);
  at(scene, std::make_unique<Stepper>(app, 360, 110, 3, 10), 40, 130);
  at(scene, std::make_unique<StepperObjects>(app, 360, 110, 2, Value::parse(R"([["шт"], ["кг"], ["литр"]])")),
     400, 130);
  at(scene, std::make_unique<StepperObjects>(app, 360, 110, 1, Value::parse(R"(["порция"])")), 40, 260);
  auto& clockText = at(scene, std::make_unique<Text>(app, "", 200, "counterText"), 440, 280);
  auto& watchText = at(scene, std::make_unique<Text>(app, "", 200, "counterText"), 600, 280);
  Clock clock(app);
  clock.setTarg(clockText);
  Timer watch(app);
  watch.tickStart(watchText);
  auto& blink = at(scene, std::make_unique<Text>(app, "Мигает", 300, "basicText"), 40, 420);
  Blink(app, blink);
  auto& pulse = at(scene, std::make_unique<Text>(app, "Пульс", 300, "basicText"), 400, 420);
  Pulse(app, pulse);
  at(scene, std::make_unique<FlyingSparks>(app, 720, 160, 60, "brand"), 40, 500);
  at(scene, std::make_unique<Sparks>(app, 800, 400, 200), 0, 700);
  auto& shade = at(scene, std::make_unique<ShadeBottom>(app, 800), 0, 0);
  shade.y = 1300;
  run.run(3500);
  EXPECT_EQ(clockText.getText(), "07:03");  // the third tick
  EXPECT_EQ(watchText.getText(), "00:03");

  const auto dir = std::filesystem::path(LIVENTA_BINARY_DIR) / "shots";
  std::filesystem::create_directories(dir);
  ASSERT_TRUE(run.rt->writeShot(dir / "ui-motion.png").ok());
}

}  // namespace
}  // namespace app::test
