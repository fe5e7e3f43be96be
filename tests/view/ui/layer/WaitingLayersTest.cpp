// The blocking and waiting layers on a fixture screen: the code lock, the
// update blocker, the plain blocker, the connection wait and the position wait.
#include <gtest/gtest.h>

#include "tests/view/ui/layer/LayerRun.h"
#include "view/ui/button/Button.h"
#include "view/ui/layer/BlockBox.h"
#include "view/ui/layer/BlockBoxUpdate.h"
#include "view/ui/layer/GeoCheckScreen.h"
#include "view/ui/layer/LayerBlockScreen.h"
#include "view/ui/layer/LayerCheckConnect.h"
#include "view/ui/text/Text.h"

namespace app::layertest {
namespace {

// The wrong entries are a prefix, a longer text, nothing at all and the code after a space, so
// neither a partial match nor trimming would pass.
TEST(BlockBox, OpensOnlyForTheExactCode) {
  const std::pair<const char*, bool> cases[] = {
      {"4711", true}, {"471", false}, {"47111", false}, {"", false}, {" 4711", false}};
  for (auto& [typed, opens] : cases) {
    SCOPED_TRACE(typed);
    LayerRun run;
    run.fixture([](LayerRun& r) { openLayer<BlockBox>(*r.app, 0.95, "4711", [&r] { r.report(); }); });
    run.line("open fixture");
    run.run(600);
    auto* box = run.overlay().findAs<BlockBox>("BlockBox");
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->fieldName(), nullptr);
    EXPECT_TRUE(box->fieldName()->isFocused());
    EXPECT_EQ(box->fieldName()->placeholder(), "Код");
    // For the blank case nothing is typed, and OK is pressed on an untouched field.
    if (*typed) run.line(std::string("type \"Код\" \"") + typed + "\"");
    run.line("tap \"OK\"");
    // The second tap comes while a right code is already closing the lock; it must not bring a
    // second answer.
    run.line("tap \"OK\"");
    // The answer falls between 450 and 550 ms after the taps, once the fade is over and not at the
    // tap.
    run.run(450);
    EXPECT_TRUE(run.answers.empty());
    run.run(100);
    EXPECT_EQ(run.answers.size(), opens ? 1u : 0u);
    EXPECT_EQ(run.overlayHas("BlockBox"), !opens);
    // box is a plain pointer, valid here only because a wrong code leaves the lock open. The typed
    // text stays in the field for correction.
    if (!opens) EXPECT_EQ(box->fieldName()->text(), typed);
    // Neither the code nor the typed text reaches the trace.
    for (auto& ev : run.rt->trace.events()) EXPECT_EQ(ev.dump().find("471"), std::string::npos) << ev.dump();
  }
}

// With no callback there is nothing to open, so even the right code leaves the lock in place.
TEST(BlockBox, WithoutCallbackTheRightCodeLeavesTheLock) {
  LayerRun run;
  auto& box = openLayer<BlockBox>(*run.app, "1");  // the default alpha
  EXPECT_DOUBLE_EQ(box.bg().alpha, 0.95);
  // The field and the button form one column, two button heights and a gap of 20. Were the height
  // 100, the column would be 220 tall with its middle 110 below the field's top; that middle sits
  // a quarter of the way down the box.
  const double mid = box.fieldName()->y + (2 * buttomBottomH + 20) / 2;
  EXPECT_NEAR(mid, box.boxH / 4, 0.5);
  run.run(600);
  run.line("type \"Код\" \"1\"");
  run.line("tap \"OK\"");
  run.run(700);
  EXPECT_TRUE(run.overlayHas("BlockBox"));
  // Moves the same column to the top edge: the field at 0, the button one height and the gap below
  // it.
  box.toTop();
  EXPECT_DOUBLE_EQ(box.fieldName()->y, 0);
  EXPECT_DOUBLE_EQ(box.submitBtn().y, buttomBottomH + 20);
}

TEST(BlockBoxUpdate, OpensItsAddressEachTimeAndStays) {
  LayerRun run;
  run.fixture([](LayerRun& r) {
    openLayer<BlockBoxUpdate>(*r.app, "Доступна новая версия", "https://liventa.ru/app/",
                              [&r] { r.report(); });
  });
  run.line("open fixture");
  run.run(600);
  EXPECT_TRUE(run.shows("Доступна новая версия"));
  run.line("tap \"Обновить\"");
  run.run(300);
  run.line("tap \"Обновить\"");
  // The back key is swallowed: the blocker is still there 600 ms later, longer than a closing fade
  // takes.
  run.line("key back");
  run.run(600);
  EXPECT_EQ(run.events("url", "url"),
            (std::vector<std::string>{"https://liventa.ru/app/", "https://liventa.ru/app/"}));
  EXPECT_TRUE(run.overlayHas("BlockBoxUpdate"));
  // Removal from code is what ends this layer, and the callback runs then, not on the button's
  // taps.
  run.overlay().findAs<BlockBoxUpdate>("BlockBoxUpdate")->remove();
  run.run(600);
  EXPECT_EQ(run.answers, std::vector<std::string>{"none"});
}

TEST(LayerBlockScreen, BackKeyClosesAfterTheFadeAndTheColumnStaysCentred) {
  LayerRun run;
  auto& l = openLayer<LayerBlockScreen>(*run.app);
  // The centring is checked after each row, since every add has to move the whole column up again.
  for (int i = 0; i < 3; ++i) {
    l.add(std::make_unique<Text>(*run.app, Value("Строка " + std::to_string(i)), 600, "lobbyText",
                                 HAlign::Center));
    auto b = l.cont().contentBounds();
    // The 20 above the first row counts as part of the column, so the middle is taken from yMin -
    // 20 and not from yMin.
    EXPECT_NEAR((b.yMin - 20 + b.yMax) / 2, l.boxH / 2, 1);
  }
  run.run(600);
  run.line("key back");
  run.run(450);
  EXPECT_TRUE(run.overlayHas("LayerBlockScreen"));
  run.run(100);
  EXPECT_FALSE(run.overlayHas("LayerBlockScreen"));
}

// Even with the network there, the layer waits for its first check, which comes between 950 and
// 1050 ms. The callback thus never runs inside the call that opens the layer.
TEST(LayerCheckConnect, OnlineClosesOnItsFirstTickNotAtOnce) {
  LayerRun run;
  run.fixture([](LayerRun& r) {
    openLayer<LayerCheckConnect>(
        *r.app, [&r] { r.report(); }, "id-0042");
  });
  run.line("open fixture");
  EXPECT_TRUE(run.shows("Включите интернет"));
  run.run(950);
  EXPECT_TRUE(run.overlayHas("LayerCheckConnect"));
  EXPECT_TRUE(run.answers.empty());
  run.run(100);
  EXPECT_FALSE(run.overlayHas("LayerCheckConnect"));
  EXPECT_EQ(run.answers, std::vector<std::string>{"none"});
  // Three further seconds would show a poll that went on after the layer closed.
  run.run(3000);
  EXPECT_EQ(run.answers.size(), 1u);
}

TEST(LayerCheckConnect, OfflineWaitsForTheNetworkAndATapCopiesTheIdentifier) {
  LayerRun run;
  run.line("net off");
  run.fixture([](LayerRun& r) {
    openLayer<LayerCheckConnect>(
        *r.app, [&r] { r.report(); }, "id-0042");
  });
  run.line("open fixture");
  run.run(5000);
  EXPECT_TRUE(run.overlayHas("LayerCheckConnect"));
  // A tap on the layer copies the identifier given at opening and leaves the wait running.
  run.line("tap 400 100");
  run.run(100);
  EXPECT_EQ(run.rt->clipboard->text(), "id-0042");
  EXPECT_TRUE(run.overlayHas("LayerCheckConnect"));
  // The back key must not end the wait, as the callback stands for a network that is really there.
  run.line("key back");
  run.run(1000);
  EXPECT_TRUE(run.overlayHas("LayerCheckConnect"));
  EXPECT_TRUE(run.answers.empty());
  run.line("net on");
  // The layer polls, so the network's return is noticed at the next check, within a second, rather
  // than at once.
  run.run(1000);
  EXPECT_FALSE(run.overlayHas("LayerCheckConnect"));
  EXPECT_EQ(run.answers, std::vector<std::string>{"none"});
}

TEST(LayerCheckConnect, StopsPollingWhenItGoes) {
  LayerRun run;
  run.line("net off");
  int calls = 0;
  openLayer<LayerCheckConnect>(*run.app, [&] { ++calls; });
  run.run(1500);
  // Takes the layer away without its own closing path, as when the whole overlay is dropped. The
  // removal is flushed before the timers are counted, so the count holds what is left without the
  // layer.
  run.overlay().clear();
  eng::flushRemoved();
  const size_t timers = run.rt->timers.pending();
  run.line("net on");
  // Were the poll still alive, it would find the network within these three seconds and raise
  // calls.
  run.run(3000);
  EXPECT_EQ(calls, 0);
  EXPECT_LE(run.rt->timers.pending(), timers);
}

void openGeo(LayerRun& r) {
  openLayer<GeoCheckScreen>(*r.app, [&r](const Value& pos) { r.report(pos); });
}

TEST(GeoCheckScreen, RetriesAfterErrorsAndReportsTheFirstFixOnce) {
  LayerRun run;
  run.fixture(openGeo);
  run.line("open fixture");
  EXPECT_TRUE(run.shows("Определение положения"));
  EXPECT_TRUE(run.shows("Спутниковые координаты"));
  auto* g = run.overlay().findAs<GeoCheckScreen>("GeoCheckScreen");
  ASSERT_NE(g, nullptr);
  // One listener belongs to the open layer, so base is the count without it. The count must be
  // base + 1 while it listens and base again after it closes.
  const int base = run.rt->plugins.sensors().listenerCount() - 1;
  // Three rounds show that the retry is repeated and that the listeners do not pile up: a retry
  // that kept its old listener would give base + 2 in the second round.
  for (int i = 0; i < 3; ++i) {
    run.line("location-error");
    run.run(50);
    EXPECT_FALSE(g->listening());
    // An error while it waits to retry reaches nothing.
    run.line("location-error");
    // With the 50 ms above, 1050 ms have passed since the error, and the retry has started
    // listening again.
    run.run(1000);
    EXPECT_TRUE(g->listening());
    EXPECT_EQ(run.rt->plugins.sensors().listenerCount(), base + 1);
  }
  EXPECT_TRUE(run.answers.empty());
  run.line("location 55.7558 37.6173");
  // A second fix right behind the first must neither replace it nor be reported as well.
  run.line("location 10 10");
  run.run(50);
  EXPECT_EQ(run.answers, std::vector<std::string>{"{\"lat\":55.7558,\"lon\":37.6173}"});
  EXPECT_FALSE(run.overlayHas("GeoCheckScreen"));
  EXPECT_EQ(run.rt->plugins.sensors().listenerCount(), base);
}

TEST(GeoCheckScreen, CloseBarDuringTheWaitReportsNothing) {
  LayerRun run;
  run.fixture(openGeo);
  run.line("open fixture");
  const int base = run.rt->plugins.sensors().listenerCount() - 1;
  run.line("location-error");
  run.run(100);
  // The layer is closed between an error and its retry, when it holds no listener but has a retry
  // pending.
  run.line("tap @overlay.GeoCheckScreen.closeBut");
  run.run(400);
  EXPECT_FALSE(run.overlayHas("GeoCheckScreen"));
  // Runs well past the moment of the retry, which would otherwise add a listener for a layer that
  // has gone.
  run.run(2000);
  EXPECT_EQ(run.rt->plugins.sensors().listenerCount(), base);
  run.line("location 1 2");
  run.run(100);
  EXPECT_TRUE(run.answers.empty());
}

}  // namespace
}  // namespace app::layertest
