/*
 * Checks the veil that covers the app during requests, lost connection and the thank-you message.
 * One box in the overlay serves them in turn, and a veil that waits for the network polls until it
 * returns, then lifts itself and calls its callbacks. Replacing or destroying such a veil has to
 * end its wait, or a late poll would act on a screen that is no longer there. The tests switch the
 * network by script lines and run the clock past a poll.
 */
#include "view/ui/layer/BlockScreen.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/view/ui/layer/LayerRun.h"

namespace app::layertest {
namespace {

// Counts the overlay's direct children by name, to show that veils reuse one box and do not pile
// up.
int boxes(LayerRun& run) {
  int n = 0;
  for (int i = 0; i < run.overlay().numChildren(); ++i)
    if (run.overlay().childAt(i)->name() == "blockBox") ++n;
  return n;
}

TEST(BlockScreen, BlockTwiceShowsOneBoxAndUnBlockHidesIt) {
  LayerRun run;
  auto& v = run.veils();
  v.block();
  v.block();
  EXPECT_EQ(boxes(run), 1);
  ASSERT_NE(v.blockBox(), nullptr);
  EXPECT_TRUE(v.blockBox()->isVisible);
  EXPECT_TRUE(run.rt->native.activity().isShown());
  run.run(800);
  EXPECT_DOUBLE_EQ(v.blockBox()->alpha, 1);
  v.unBlock();
  // Lifting hides the box but keeps it, so blockBox() can still be read here.
  EXPECT_FALSE(v.blockBox()->isVisible);
  EXPECT_FALSE(run.rt->native.activity().isShown());
  // Both block() calls are traced although they show one box, and a single unBlock() lifts it.
  EXPECT_EQ(run.events("veil", "name"), (std::vector<std::string>{"block", "block", "unBlock"}));
}

TEST(BlockScreen, BoxSwallowsTouches) {
  LayerRun run;
  ASSERT_TRUE(run.rt->gotoScreen("lobby", nlohmann::json::object()));
  int taps = 0;
  auto& below = run.rt->currentView()->insert(std::make_unique<eng::Rect>(800, 1400));
  // Counts the tap, then returns true to mark it handled.
  below.onTap = [&](const eng::TapEvent&) { return ++taps, true; };
  run.line("tap 400 700");
  EXPECT_EQ(taps, 1);
  run.veils().block();
  run.line("tap 400 700");
  EXPECT_EQ(taps, 1);
  run.veils().unBlock();
  run.line("tap 400 700");
  EXPECT_EQ(taps, 2);
}

// name must equal the name the veil writes to the trace, since the test searches the events for
// it. setsIsOn is true only for noConnectScreen; the other two wait without setting isOn.
struct VeilCase {
  const char* name;
  std::function<void(BlockScreen&, std::function<void()>)> open;
  std::vector<std::string> texts;
  bool setsIsOn;
};

TEST(BlockScreen, WaitingVeilsShowTheirTextsAndLiftWhenTheNetworkReturns) {
  const VeilCase cases[] = {
      {"noConnectScreen", [](BlockScreen& b, std::function<void()> cb) { b.noConnectScreen(cb); },
       {"Нет связи", "Включите!"}, true},
      {"welcomeScreen", [](BlockScreen& b, std::function<void()> cb) { b.welcomeScreen(cb); },
       {"Это - Ваш\nпервый запуск", "Включите интернет\nчтобы продолжить"}, false},
      {"noConnectAlert", [](BlockScreen& b, std::function<void()> cb) { b.noConnectAlert("Нет связи\n Пожалуйста, включите", cb); },
       {"Нет связи\n Пожалуйста, включите"}, false},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    LayerRun run;
    auto& v = run.veils();
    run.line("net off");
    // A plain veil is already up, so the count of one box shows that the waiting veil takes its
    // place.
    v.block();
    int back = 0;
    c.open(v, [&] { ++back; });
    for (auto& t : c.texts) EXPECT_TRUE(run.shows(t)) << t;
    EXPECT_EQ(v.isOn(), c.setsIsOn);
    EXPECT_EQ(boxes(run), 1);
    // However long the network stays off, the veil stays and the callback is not called.
    run.run(5000);
    EXPECT_TRUE(v.waiting());
    EXPECT_TRUE(v.blockBox()->isVisible);
    EXPECT_EQ(back, 0);
    run.line("net on");
    // Long enough for the next poll to notice that the network is back.
    run.run(1050);
    EXPECT_EQ(back, 1);
    EXPECT_FALSE(v.isOn());
    EXPECT_FALSE(v.waiting());
    EXPECT_FALSE(v.blockBox()->isVisible);
    EXPECT_FALSE(run.rt->native.activity().isShown());
    for (auto& t : c.texts) EXPECT_FALSE(run.shows(t)) << t;
    // A further 3000 ms shows that polling has ended: a second call would raise back to 2.
    run.run(3000);
    EXPECT_EQ(back, 1);
    auto names = run.events("veil", "name");
    EXPECT_EQ(names.back(), "unBlock");
    EXPECT_NE(std::find(names.begin(), names.end(), c.name), names.end());
  }
}

TEST(BlockScreen, BlockAfterALiftedNoConnectionVeilShowsThePlainVeil) {
  LayerRun run;
  auto& v = run.veils();
  run.line("net off");
  v.noConnectScreen();
  ASSERT_TRUE(run.shows("Нет связи"));
  run.line("net on");
  run.run(1050);
  ASSERT_FALSE(v.isOn());
  // The old texts must not come back with the box, so only its background child is left.
  v.block();  // the next request
  EXPECT_TRUE(v.blockBox()->isVisible);
  run.run(500);
  EXPECT_FALSE(run.shows("Нет связи"));
  EXPECT_FALSE(run.shows("Включите!"));
  EXPECT_EQ(v.blockBox()->numChildren(), 1) << "only the white background";
  v.unBlock();
}

TEST(BlockScreen, BlockWhileTheNoConnectionVeilWaitsKeepsIt) {
  LayerRun run;
  auto& v = run.veils();
  run.line("net off");
  v.noConnectScreen();
  // A request made during the wait must not wipe the message.
  v.block();
  EXPECT_TRUE(run.shows("Нет связи"));
}

TEST(BlockScreen, NoConnectTwiceMakesOneVeilAndAnswersBothCallers) {
  LayerRun run;
  auto& v = run.veils();
  run.line("net off");
  int first = 0, second = 0, added = 0;
  v.noConnectScreen([&] { ++first; });
  // The second call must keep this very box; a rebuilt one would leave the weak pointer empty.
  eng::Weak<eng::Group> box = v.blockBox();
  v.noConnectScreen([&] { ++second; });
  // Joins the current wait, so its callback runs together with those of the two callers.
  v.addOnBack([&] { ++added; });
  EXPECT_TRUE(box);
  EXPECT_EQ(v.blockBox(), box.get());
  EXPECT_EQ(boxes(run), 1);
  run.line("net on");
  run.run(1100);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(added, 1);
  // Lifted: a further call makes a new veil.
  run.line("net off");
  v.noConnectScreen();
  EXPECT_NE(v.blockBox(), box.get());
  EXPECT_TRUE(v.isOn());
}

// Without a wait the callback is dropped, not kept for a later one.
TEST(BlockScreen, AddOnBackWithNoWaitDoesNothing) {
  LayerRun run;
  int calls = 0;
  run.veils().addOnBack([&] { ++calls; });
  run.run(2000);
  EXPECT_EQ(calls, 0);
}

// Whatever replaces a waiting veil ends its wait: no poll, no callback, isOn not stuck.
TEST(BlockScreen, ReplacingTheVeilCancelsItsWait) {
  const std::pair<const char*, std::function<void(BlockScreen&)>> cases[] = {
      {"unBlock", [](BlockScreen& b) { b.unBlock(); }},
      {"makeBox", [](BlockScreen& b) { b.makeBox(); }},
      {"removeBox", [](BlockScreen& b) { b.removeBox(); }},
      {"thankYouScreen", [](BlockScreen& b) { b.thankYouScreen([] {}); }},
      {"welcomeScreen", [](BlockScreen& b) { b.welcomeScreen(nullptr); }},
  };
  for (auto& [name, replace] : cases) {
    SCOPED_TRACE(name);
    LayerRun run;
    auto& v = run.veils();
    run.line("net off");
    int back = 0;
    v.noConnectScreen([&] { ++back; });
    // The wait is well under way here, so the replacement has to stop a poll that is already
    // running.
    run.run(1500);
    replace(v);
    EXPECT_FALSE(v.isOn());
    // welcomeScreen starts a wait of its own, so the network has to return before waiting() can be
    // false in every case.
    run.line("net on");
    run.run(3000);
    EXPECT_EQ(back, 0);
    EXPECT_FALSE(v.waiting());
    // Not stuck: the veil can be put up again.
    run.line("net off");
    v.noConnectScreen();
    EXPECT_TRUE(v.isOn());
    EXPECT_TRUE(run.shows("Нет связи"));
  }
}

TEST(BlockScreen, ThankYouTapAnywhereAndClearLeavesAnEmptyBox) {
  LayerRun run;
  auto& v = run.veils();
  v.block();
  v.unBlock();
  int taps = 0;
  v.thankYouScreen([&] { ++taps; });
  EXPECT_TRUE(run.shows("Заказ принят"));
  EXPECT_TRUE(run.shows("Проходите!"));
  EXPECT_FALSE(run.rt->native.activity().isShown());
  // The first two taps miss the texts, at y 40 and 1380, which shows that the whole screen takes
  // taps.
  run.line("tap 400 40");    // above the texts
  run.line("tap 400 1380");  // below them
  run.line("tap \"Заказ принят\"");
  EXPECT_EQ(taps, 3);
  // The road of a visit: the callback clears the veil and lifts it.
  v.thankYouScreen([&] {
    ++taps;
    run.veils().thankYouScreenClear();
    run.veils().unBlock();
  });
  run.line("tap 400 700");
  EXPECT_EQ(taps, 4);
  run.run(100);
  EXPECT_FALSE(run.shows("Заказ принят"));
  v.block();
  ASSERT_NE(v.blockBox(), nullptr);
  EXPECT_TRUE(v.blockBox()->isVisible);
  EXPECT_EQ(v.blockBox()->numChildren(), 1);
  EXPECT_NE(v.blockBox()->find("blockBoxBg"), nullptr);
  EXPECT_TRUE(run.rt->native.activity().isShown());
}

TEST(BlockScreen, WatchKeepsOneTimerAndFollowsTheNetwork) {
  LayerRun run;
  auto& v = run.veils();
  const size_t before = run.rt->timers.pending();
  v.watch();
  // A second watch() must not add a timer, or the network would be polled twice over.
  v.watch(500, [] {});
  EXPECT_EQ(run.rt->timers.pending(), before + 1);
  run.line("net off");
  run.run(1050);
  EXPECT_TRUE(v.isOn());
  EXPECT_TRUE(run.shows("Нет связи"));
  int back = 0;
  // The veil put up by the watch accepts callbacks like one opened by hand.
  v.addOnBack([&] { ++back; });
  run.line("net on");
  run.run(1050);
  EXPECT_FALSE(v.isOn());
  EXPECT_EQ(back, 1);
  v.stopWatch();
  EXPECT_FALSE(v.watching());
  run.line("net off");
  run.run(3000);
  EXPECT_FALSE(v.isOn());
}

TEST(BlockScreen, DestroyedWhileWaitingNothingRuns) {
  LayerRun run;
  run.line("net off");
  int back = 0;
  run.veils().noConnectScreen([&] { ++back; });
  run.veils().watch();
  // Destroys the veil with both a wait and a watch pending. Neither may run afterwards, and the
  // box must leave the overlay too.
  run.app->dropComponents();
  EXPECT_EQ(run.app->blockScreen, nullptr);
  EXPECT_EQ(run.overlay().find("blockBox"), nullptr);
  run.line("net on");
  run.run(3000);
  EXPECT_EQ(back, 0);
}

TEST(BlockScreen, CallbackThatPutsUpANewVeilKeepsIt) {
  LayerRun run;
  auto& v = run.veils();
  run.line("net off");
  // The callback runs as the first veil lifts, so the lifting must not hide the box the callback
  // has just filled.
  v.welcomeScreen([&] { run.veils().thankYouScreen([] {}); });
  run.line("net on");
  run.run(1100);
  EXPECT_TRUE(run.shows("Заказ принят"));
  EXPECT_TRUE(v.blockBox()->isVisible);
}

}  // namespace
}  // namespace app::layertest
