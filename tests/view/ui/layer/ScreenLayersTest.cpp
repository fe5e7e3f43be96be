// The splash, the tap switch and the screen frame.
#include <gtest/gtest.h>

#include "engine/display/TextObject.h"
#include "run/Navigation.h"
#include "tests/view/ui/layer/LayerRun.h"
#include "view/ui/button/Button.h"
#include "view/ui/layer/ScreenBasis.h"
#include "view/ui/layer/ScreenTap.h"
#include "view/ui/layer/Splash.h"

namespace app::layertest {
namespace {

// The runs add up on one clock to 710, 1900, 2280 and 2320 ms, so the last two bracket the 2300 ms
// end within 40 ms. Changing one run shifts the later checks with it.
TEST(Splash, FadesInAndOutAndCallsBackOnceAt2300ms) {
  LayerRun run;
  run.fixture([](LayerRun& r) { openLayer<Splash>(*r.app, "data/img/icons/logo.png", [&r] { r.report(); }); });
  run.line("open fixture");
  auto* s = run.overlay().findAs<Splash>("Splash");
  ASSERT_NE(s, nullptr);
  EXPECT_DOUBLE_EQ(s->logo().alpha, 0);
  EXPECT_NEAR(s->logo().x, s->boxW / 2, 0.01);
  run.run(710);
  EXPECT_DOUBLE_EQ(s->logo().alpha, 1);
  run.run(1190);  // 1900: half way out
  EXPECT_NEAR(s->logo().alpha, 0.5, 0.05);
  run.run(380);  // 2280
  EXPECT_TRUE(run.answers.empty());
  EXPECT_TRUE(run.overlayHas("Splash"));
  // s is a plain pointer and must not be read past this run, which closes the splash; the check
  // after it asks the overlay by name instead.
  run.run(40);
  EXPECT_EQ(run.answers, std::vector<std::string>{"none"});
  EXPECT_FALSE(run.overlayHas("Splash"));
  // Three more seconds give a stray timer time to fire; the count must still be one.
  run.run(3000);
  EXPECT_EQ(run.answers.size(), 1u);
}

TEST(ScreenTap, TapsShowAndHideTheObjects) {
  LayerRun run;
  auto& a = run.rt->stage.sceneLayer().insert(std::make_unique<eng::Rect>(100, 100));
  auto& b = run.rt->stage.sceneLayer().insert(std::make_unique<eng::Rect>(100, 100));
  // The switch goes in at index 0, beneath the two rects, and gets plain pointers to them. The
  // taps at 400, 600 miss the 100x100 rects and so land on the switch.
  auto& tap = run.rt->stage.sceneLayer().insertAt(0, std::make_unique<ScreenTap>(
                                                         *run.app, std::vector<eng::DisplayObject*>{&a, &b}));
  EXPECT_DOUBLE_EQ(tap.bg_btn().alpha, 0.1);
  // The objects start out visible and the switch hides them by itself, without a tap, within 110
  // ms.
  run.run(110);
  EXPECT_DOUBLE_EQ(a.alpha, 0);
  EXPECT_FALSE(tap.shown());
  run.line("tap 400 600");
  // Showing is slower than hiding: about half way at 100 ms and complete by 210, while the hiding
  // below is over in 110.
  run.run(100);
  EXPECT_NEAR(a.alpha, 0.5, 0.1);
  run.run(110);
  EXPECT_DOUBLE_EQ(a.alpha, 1);
  EXPECT_DOUBLE_EQ(b.alpha, 1);
  EXPECT_DOUBLE_EQ(tap.bg_btn().alpha, 0.7);
  run.line("tap 400 600");
  run.run(110);
  EXPECT_DOUBLE_EQ(a.alpha, 0);
  EXPECT_DOUBLE_EQ(tap.bg_btn().alpha, 0.1);
  // An object destroyed meanwhile is skipped.
  run.rt->stage.sceneLayer().removeChild(&b);
  // b must not be read after its removal, so just a is checked from here on.
  run.line("tap 400 600");
  run.run(210);
  EXPECT_DOUBLE_EQ(a.alpha, 1);
}

// The floor's handlers return true and count what they get, so a touch that slipped past the
// switch would show up in the counters. The switch is inserted after the floor and so lies over
// it.
TEST(ScreenTap, NoTouchReachesWhatLiesBelow) {
  LayerRun run;
  int touches = 0, taps = 0;
  auto& floor = run.rt->stage.sceneLayer().insert(std::make_unique<eng::Rect>(720, 1280));
  floor.onTouch = [&](const eng::TouchEvent&) {
    ++touches;
    return true;
  };
  floor.onTap = [&](const eng::TapEvent&) {
    ++taps;
    return true;
  };
  // With an empty list there is nothing to fade, yet a tap still flips shown().
  auto& tap = run.rt->stage.sceneLayer().insert(std::make_unique<ScreenTap>(*run.app, std::vector<eng::DisplayObject*>{}));
  run.line("drag 100 300 600 900 200");
  run.line("drag 400 900 400 200 200");
  EXPECT_FALSE(tap.shown()) << "a drag is no tap";
  run.line("tap 400 600");
  EXPECT_TRUE(tap.shown());
  EXPECT_EQ(touches, 0);
  EXPECT_EQ(taps, 0);
}

TEST(ScreenBasis, DefaultsShowTheEmptyHeaderOnly) {
  LayerRun run;
  auto& f = run.rt->stage.sceneLayer().insert(std::make_unique<ScreenBasis>(*run.app));
  EXPECT_EQ(f.headTxt().text(), "Empty header");
  EXPECT_FALSE(f.btnBack().isVisible);
  EXPECT_EQ(f.footer(), nullptr);
  EXPECT_EQ(f.find("footer"), nullptr);
  // The header lies above the content.
  EXPECT_GT(f.indexOf(&f.header()), f.indexOf(&f.cont()));
}

// Both blocks name "companies" as the target, and "forced" decides: "true" opens that screen from
// the lobby, while "no" steps back through the history.
TEST(ScreenBasis, BackButtonOpensItsScreenOrGoesBack) {
  {
    LayerRun run;
    ASSERT_TRUE(run.rt->gotoScreen("lobby", nlohmann::json::object()));
    // The last argument asks for the footer, which then stands flush with the foot of the
    // background; without it footer() is null, as in the test above.
    auto& f = run.rt->currentView()->insert(std::make_unique<ScreenBasis>(
        *run.app, "Заказы", Value{{"id", "companies"}, {"forced", "true"}}, true));
    ASSERT_NE(f.footer(), nullptr);
    EXPECT_DOUBLE_EQ(f.footer()->y, f.bg().height() - FOOTER_H);
    EXPECT_TRUE(f.btnBack().isVisible);
    run.line("tap \"<\"");
    run.run(700);
    EXPECT_EQ(run.rt->scenes.currentId(), "companies");
  }
  {
    LayerRun run;
    // The history is filled by hand, lobby first and then companies, so that the step back has an
    // entry to return to.
    run.app->History = std::make_unique<History>(*run.app);
    gotoScreen(*run.app, "lobby");
    run.app->History->add("lobby");
    run.run(600);
    gotoScreen(*run.app, "companies");
    run.app->History->add("companies");
    run.run(600);
    // The named screen is the one already open, so ending on the lobby shows that the history was
    // used and not the id.
    run.rt->currentView()->insert(
        std::make_unique<ScreenBasis>(*run.app, "Заказы", Value{{"id", "companies"}, {"forced", "no"}}));
    run.line("tap \"<\"");
    run.run(700);
    EXPECT_EQ(run.rt->scenes.currentId(), "lobby");
  }
}

}  // namespace
}  // namespace app::layertest
