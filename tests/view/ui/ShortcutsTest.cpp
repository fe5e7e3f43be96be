/*
 * Checks setBusy and the small factory functions for texts and buttons on a real overlay and
 * scene. setBusy keeps its layer through the app's busy keeper, so the tests look at the overlay,
 * the trace and the running tweens to see that one layer at most exists and that nothing of it
 * stays behind.
 */
#include <gtest/gtest.h>

#include "tests/view/ui/layer/LayerRun.h"
#include "view/ui/Shortcuts.h"
#include "view/ui/button/Button.h"
#include "view/ui/layer/BusyLayer.h"
#include "view/ui/text/Text.h"

namespace app::layertest {
namespace {

// Looks only at the direct children of the overlay; the cast gives null for layers of other kinds,
// which are skipped.
int busyCount(LayerRun& run) {
  int n = 0;
  for (int i = 0; i < run.overlay().numChildren(); ++i)
    if (dynamic_cast<BusyLayer*>(run.overlay().childAt(i))) ++n;
  return n;
}

TEST(SetBusy, KeepsAtMostOneAndFalseLeavesNone) {
  LayerRun run;
  run.fixture([](LayerRun& r) {
    setBusy(*r.app, true);
    setBusy(*r.app, true);
  });
  run.line("open fixture");
  run.run(100);
  EXPECT_EQ(busyCount(run), 1);
  setBusy(*run.app, false);
  run.run(100);
  EXPECT_EQ(busyCount(run), 0);
  EXPECT_FALSE(run.overlayHas("Busy"));
  // Off with none shown does nothing.
  setBusy(*run.app, false);
  auto lines = run.events("console", "line");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "@ setBusy: true"), 2);
  // Both calls with false are logged, though the second one found nothing to remove and so adds no
  // layer event below.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "@ setBusy: false"), 2);
  auto layers = run.events("layer", "name");
  EXPECT_EQ(std::count(layers.begin(), layers.end(), "Busy"), 4);  // two opens, two closes
}

TEST(SetBusy, SwallowsTouchesAndTurnsUntilRemoved) {
  LayerRun run;
  int taps = 0;
  auto& b = run.rt->stage.sceneLayer().insert(std::make_unique<Button>(
      *run.app, Value("Под слоем"), 400, 100, "basicButton", [&](const Value&) { ++taps; }));
  b.x = 200;
  b.y = 500;
  setBusy(*run.app, true);
  // The pointer does not own the layer, so it must not be used after setBusy(false) below.
  auto* layer = static_cast<BusyKeeper*>(run.app->busy)->kept();
  ASSERT_NE(layer, nullptr);
  EXPECT_DOUBLE_EQ(layer->bg().alpha, 0.9);
  run.line("tap \"Под слоем\"");
  run.run(300);
  EXPECT_EQ(taps, 0);
  run.run(200);
  // 300 + 200 gives half a second at 365 degrees per second, so about 182.5; the tolerance is a
  // thirtieth of a second's turn, about 12.2, plus 1.
  EXPECT_NEAR(layer->img().rotation, 365 * 0.5, 365.0 / 30 + 1);
  run.run(5000);
  // After 5.5 seconds a rotation that only grew would be near 2007; staying under 366 shows that
  // it starts over with each turn.
  EXPECT_LT(layer->img().rotation, 366);
  EXPECT_GT(run.rt->tweens.running(), 0u);
  setBusy(*run.app, false);
  run.run(100);
  EXPECT_EQ(run.rt->tweens.running(), 0u);
  run.line("tap \"Под слоем\"");
  run.run(300);
  EXPECT_EQ(taps, 1);
}

TEST(SetBusy, ALayerThatWentElsewhereIsForgotten) {
  LayerRun run;
  setBusy(*run.app, true);
  // Takes the layer away behind setBusy's back. The next setBusy(false) must cope with the
  // destroyed layer, and the next true must make a new one.
  run.overlay().clear();
  eng::flushRemoved();
  run.run(2000);
  setBusy(*run.app, false);
  setBusy(*run.app, true);
  run.run(100);
  EXPECT_EQ(busyCount(run), 1);
}

TEST(Shortcuts, MakeControlsWithTheirArguments) {
  LayerRun run;
  auto t = makeText(*run.app, Value(500), 300, "lobbyText", true, "red");
  EXPECT_EQ(t->getText(), "500");
  EXPECT_EQ(t->fontId, "lobbyText");
  // The alignment may be given as true for centred or, as in makeTxt below, by a word such as
  // "right".
  EXPECT_EQ(t->isCenter, HAlign::Center);
  EXPECT_EQ(t->color, run.app->theme.getColor("red"));
  auto right = makeTxt(*run.app, Value("Итого"), 300, "alertText", "right");
  EXPECT_EQ(right->isCenter, HAlign::Right);
  EXPECT_TRUE(run.consoleHas("@ makeTxt. fontId=alertText"));
  int taps = 0;
  auto b = makeButton(*run.app, Value("OK"), 200, 80, "proceedButton", [&](const Value&) { ++taps; });
  EXPECT_EQ(b->styleId, "proceedButton");
  EXPECT_DOUBLE_EQ(b->buttonWidth(), 200);
  EXPECT_DOUBLE_EQ(b->buttonHeight(), 80);
  // Ownership passes to the scene here, so everything read through b has to come before this line.
  auto& placed = run.rt->stage.sceneLayer().insert(std::move(b));
  run.line("tap \"OK\"");
  run.run(300);
  EXPECT_EQ(taps, 1);
  (void)placed;
}

}  // namespace
}  // namespace app::layertest
