// The motion and time components on one fixture scene, rendered to a PNG
// (build dir, shots/ui-motion.png) for a look.
#include <gtest/gtest.h>

#include <filesystem>

#include "controller/clock/Clock.h"
#include "controller/tween/Effects.h"
#include "main/Dates.h"
#include "tests/view/ui/UiRun.h"
#include "view/ui/cont/Badge.h"
#include "view/ui/cont/Calendar.h"
#include "view/ui/cont/Stepper.h"
#include "view/ui/cont/SundayCalendar.h"
#include "view/ui/cont/SwitchDot.h"
#include "view/ui/effect/FlyingSparks.h"
#include "view/ui/effect/ShadeBottom.h"
#include "view/ui/effect/Sparks.h"
#include "view/ui/panel/TextBar.h"
#include "view/ui/text/Text.h"

namespace app::test {
namespace {

// Sets the position before the pointer is moved into the group, because c is empty afterwards. The
// group owns the object, and the returned reference lets a test go on adjusting it or read it
// later.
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
  // Pins the local time to 07:03:00 before any clock is made, so the expected texts do not depend
  // on the machine.
  setLocalNow(*run.rt, {2026, 3, 7, 7, 3, 0});
  auto& dark = at(scene, std::make_unique<eng::Rect>(800, 520), 0, 680);
  dark.fill = eng::Paint::solid({0.12, 0.08, 0.2, 1});
  at(scene, std::make_unique<TextBar>(app, 800, 100, "Движение и время", "cityHeader", "panelBg"), 0, 0);
  at(scene, std::make_unique<Stepper>(app, 360, 110, 3, 10), 40, 130);
  // The choices come as JSON, here as a list of one-element lists; the stepper below gets a plain
  // list with a single string, so both forms are drawn.
  at(scene, std::make_unique<StepperObjects>(app, 360, 110, 2, Value::parse(R"([["шт"], ["кг"], ["литр"]])")),
     400, 130);
  at(scene, std::make_unique<StepperObjects>(app, 360, 110, 1, Value::parse(R"(["порция"])")), 40, 260);
  auto& clockText = at(scene, std::make_unique<Text>(app, "", 200, "counterText"), 440, 280);
  auto& watchText = at(scene, std::make_unique<Text>(app, "", 200, "counterText"), 600, 280);
  // Clock and Timer write into texts owned by the scene. Both are declared after run and are
  // therefore destroyed before it, while those texts still exist.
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
  // 3500 lies between the third and the fourth second, so the timer reads 00:03 without depending
  // on the exact moment of a tick. The clock has then reached 07:03:03, still the same minute.
  run.run(3500);
  EXPECT_EQ(clockText.getText(), "07:03");  // the third tick
  EXPECT_EQ(watchText.getText(), "00:03");

  const auto dir = std::filesystem::path(LIVENTA_BINARY_DIR) / "shots";
  // Does nothing if the directory is already there, so the tests that share it can run in any
  // order.
  std::filesystem::create_directories(dir);
  ASSERT_TRUE(run.rt->writeShot(dir / "ui-motion.png").ok());
}

}  // namespace
}  // namespace app::test

namespace app::test {
namespace {

// Each picture gets a block with its own UiRun, so the second one starts with an empty scene and a
// newly pinned date, and nothing of the first can show up in it.
TEST(MotionShotTest, CalendarsBadgesAndTheDotSwitch) {
  const auto dir = std::filesystem::path(LIVENTA_BINARY_DIR) / "shots";
  std::filesystem::create_directories(dir);
  {
    UiRun run;
    setLocalNow(*run.rt, {2026, 3, 15, 10, 0, 0});
    // Month 3 of 2026 is also the month of the pinned date, so today (15), the chosen day (20) and
    // the marked day (10) all fall on the page drawn.
    auto& cal = at(run.scene(), std::make_unique<Calendar>(*run.app, 720, 760, nullptr, 3, 2026), 40, 20);
    cal.setDay(20);
    cal.markDay(10);
    at(run.scene(), std::make_unique<Badge>(*run.app, "12", "тестов", 200, "green"), 40, 860);
    at(run.scene(), std::make_unique<BadgeText>(*run.app, "7|из 10", "пройдено", 200, "red", Value("new")), 290,
       860);
    at(run.scene(), std::make_unique<SwitchDot>(*run.app, 80, 80, "brand"), 560, 900);
    auto& off = at(run.scene(), std::make_unique<SwitchDot>(*run.app, 80, 80, "brand"), 660, 900);
    // The same switch as its neighbour but turned off, so both states can be compared side by
    // side.
    off.setActive(false);
    run.run(100);
    ASSERT_TRUE(run.rt->writeShot(dir / "ui-calendar.png").ok());
  }
  {
    UiRun run;
    setLocalNow(*run.rt, {2026, 5, 12, 10, 0, 0});
    run.scene().insert(std::make_unique<SundayCalendar>(*run.app));
    run.run(100);
    ASSERT_TRUE(run.rt->writeShot(dir / "ui-sunday.png").ok());
  }
}

}  // namespace
}  // namespace app::test
