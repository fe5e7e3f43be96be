/*
 * Drives the banner through a LayerRun, which supplies the app, its overlay and a clock that moves
 * only when a test calls run. A test calls say, advances time to a chosen point of the banner's
 * life, then reads the banner's children or the recorded notice events. The banner group is held
 * through a weak handle wherever its removal is expected, so its end shows as a false handle. The
 * timing checks rest on one life span: sliding in is over by 900 ms, the banner is still fully
 * opaque at 2700 ms and it is gone by 3100 ms.
 */
#include "view/ui/panel/Informer.h"

#include <gtest/gtest.h>

#include "engine/display/TextObject.h"
#include "tests/view/ui/layer/LayerRun.h"
#include "view/ui/layer/BlackBox.h"
#include "view/ui/layer/ModalLayer.h"
#include "view/ui/text/Text.h"

namespace app::layertest {
namespace {

// Gives an empty string both when no banner is up and when the banner has no Text called "txt", so
// comparing with a non-empty string also proves that the banner exists.
std::string bannerText(Informer& inf) {
  auto* t = inf.cont() ? inf.cont()->findAs<Text>("txt") : nullptr;
  return t ? t->getText() : "";
}

// The kind goes into say; look is the kind the notice event must carry, and colorId the theme
// colour the bar must have. They differ for an unknown kind: "warning" is reported as "" and gets
// the plain informerBg.
struct LookCase {
  std::string kind, look, colorId;
};

TEST(Informer, EachLevelGivesItsLook) {
  const LookCase cases[] = {{"critic", "critic", "informerBgCritic"},
                            {"ok", "ok", "informerBgOk"},
                            {"", "", "informerBg"},
                            {"warning", "", "informerBg"}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.kind);
    // A new run for each case keeps the event list to one notice, which the whole-vector
    // comparisons below depend on.
    LayerRun run;
    run.inf().say("Заказ принят", c.kind);
    auto* bg = run.inf().cont()->findAs<eng::Rect>("bg");
    ASSERT_NE(bg, nullptr);
    auto want = run.app->theme.getColor(c.colorId);
    EXPECT_EQ(bg->fill.color.r, want[0]);
    EXPECT_EQ(bg->fill.color.g, want[1]);
    EXPECT_EQ(bg->fill.color.b, want[2]);
    EXPECT_EQ(bg->cornerRadius, 16);
    EXPECT_EQ(run.events("notice", "kind"), std::vector<std::string>{c.look});
    EXPECT_EQ(run.events("notice", "text"), std::vector<std::string>{"Заказ принят"});
  }
}

TEST(Informer, SlidesInStaysTwoSecondsAndLeavesNothing) {
  LayerRun run;
  run.inf().say("Включите интернет", "critic");
  eng::Weak<eng::Group> banner = run.inf().cont();
  const double h = banner->height();
  // No time has run yet, so this is the starting position of the slide.
  EXPECT_LT(banner->y, 0);  // starts above the screen
  run.run(900);
  ASSERT_TRUE(banner);
  EXPECT_DOUBLE_EQ(banner->y, h / 5);
  EXPECT_DOUBLE_EQ(banner->x, (run.rt->stage.contentWidth() - run.inf().W) / 2);
  EXPECT_TRUE(run.shows("Включите интернет"));
  // Counted from say, 900 + 1800 = 2700 ms; the next 400 bring the clock to 3100.
  run.run(1800);  // 2700 ms: still staying
  ASSERT_TRUE(banner);
  EXPECT_DOUBLE_EQ(banner->alpha, 1);
  run.run(400);  // past 3000 ms
  EXPECT_FALSE(banner);
  EXPECT_EQ(run.inf().cont(), nullptr);
  EXPECT_EQ(run.inf().numChildren(), 0);
  EXPECT_FALSE(run.shows("Включите интернет"));
  EXPECT_TRUE(run.rt->harness.state()["banner"].is_null());
}

TEST(Informer, TwoMessagesInOneHandlerShowOnlyTheSecond) {
  LayerRun run;
  run.inf().say("Первое");
  run.inf().say("Второе", "ok");
  // No time passes between the two calls, so the first banner is replaced before its slide has
  // moved at all.
  run.run(900);
  EXPECT_EQ(run.inf().numChildren(), 1);
  EXPECT_EQ(bannerText(run.inf()), "Второе");
  EXPECT_FALSE(run.shows("Первое"));
  EXPECT_TRUE(run.shows("Второе"));
  EXPECT_EQ(run.rt->harness.state()["banner"]["kind"], "ok");
}

TEST(Informer, ReplacedMessageNeverRemovesItsSuccessor) {
  // Replace at each stage of the first banner's life: sliding in, staying, sliding out.
  for (double at : {400.0, 2500.0, 2900.0}) {
    SCOPED_TRACE(at);
    LayerRun run;
    run.inf().say("Первое");
    run.run(at);
    run.inf().say("Второе");
    eng::Weak<eng::Group> second = run.inf().cont();
    // The second banner is now 2700 ms old and must still be staying. The first would be 3100,
    // 5200 or 5600 ms old, past its whole life in each case, so a step left over from it would
    // have hit the second by now.
    run.run(2700);  // the first one's steps would all have ended by now
    ASSERT_TRUE(second);
    EXPECT_DOUBLE_EQ(second->alpha, 1);
    EXPECT_EQ(bannerText(run.inf()), "Второе");
    run.run(400);
    EXPECT_FALSE(second);
  }
}

TEST(Informer, LongMessageWrapsAndTheBarGrows) {
  LayerRun run;
  run.inf().say("Коротко");
  // Copied as a number because the next say replaces the banner this rectangle belongs to.
  const double shortH = run.inf().cont()->findAs<eng::Rect>("bg")->height();
  run.inf().say(std::string(8, ' ') + "Очень длинное сообщение, которое никак не помещается в одну строку баннера");
  auto* bg = run.inf().cont()->findAs<eng::Rect>("bg");
  EXPECT_GT(bg->height(), shortH + 25);
  EXPECT_DOUBLE_EQ(bg->width(), run.inf().W);
  EXPECT_LE(run.inf().cont()->findAs<Text>("txt")->width(), run.inf().W);
}

TEST(Informer, AMessageOfMillionsOfLettersIsCutBeforeLayout) {
  LayerRun run;
  std::string huge;
  huge.reserve(3'200'000);
  // Each letter takes two bytes in UTF-8, so the string is 3,200,000 bytes long. The expected text
  // below keeps 1000 letters, not 1000 bytes, plus the ellipsis.
  for (int i = 0; i < 1'600'000; ++i) huge += "ы";
  run.inf().say(huge, "critic");
  std::string shown;
  for (int i = 0; i < 1000; ++i) shown += "ы";
  shown += "…";
  EXPECT_EQ(bannerText(run.inf()), shown);
  auto notices = run.rt->trace.eventsOf("notice");
  ASSERT_FALSE(notices.empty());
  EXPECT_EQ(notices.back()["text"], shown) << "the trace carries the shown text, not the whole reply";
  // A message within the bound is shown whole.
  run.inf().say("Лимит исчерпан", "critic");
  EXPECT_EQ(bannerText(run.inf()), "Лимит исчерпан");
}

TEST(Informer, LaterLayersCoverItAndLaterNoticesLieOnTop) {
  LayerRun run;
  auto& overlay = run.overlay();
  run.inf().say("Сначала");
  run.veils().block();
  EXPECT_GT(overlay.indexOf(run.veils().blockBox()), overlay.indexOf(&run.inf()));
  auto& shade = overlay.insert(std::make_unique<BlackBox>(*run.app));
  EXPECT_GT(overlay.indexOf(&shade), overlay.indexOf(&run.inf()));
  // A new message moves the informer back to the last child index, above the block and the shade
  // inserted since the first one.
  run.inf().say("Потом");
  EXPECT_EQ(overlay.indexOf(&run.inf()), overlay.numChildren() - 1);
}

TEST(Informer, DestroyedWhileShowingNothingRuns) {
  LayerRun run;
  run.inf().say("Пока");
  run.run(100);
  run.app->dropComponents();
  EXPECT_EQ(run.app->Inf, nullptr);
  EXPECT_EQ(run.overlay().find("Inf"), nullptr);
  // Longer than a banner's whole life, so a step still scheduled for the dropped informer would
  // come due within this run.
  run.run(3500);
  EXPECT_FALSE(run.shows("Пока"));
}

}  // namespace
}  // namespace app::layertest
