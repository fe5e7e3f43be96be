/*
 * Opens a layer with two options and a back bar and checks which number its callback gets, when it
 * gets it and where the parts sit. The first label answers 1, the second 2 and the back bar 0,
 * after a fade unless the removal is instant. The key back is ignored throughout.
 */
#include <gtest/gtest.h>

#include "tests/view/ui/layer/LayerRun.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/Button.h"
#include "view/ui/layer/LayerChoose.h"

namespace app::layertest {
namespace {

const std::vector<std::string> kLabels{"Отправить на почту", "Распечатать"};

TEST(LayerChoose, AnswersAbout400msAfterTheTap) {
  const std::pair<const char*, const char*> cases[] = {
      {"tap \"Отправить на почту\"", "1"}, {"tap \"Распечатать\"", "2"}, {"tap \"<\"", "0"}};
  for (auto& [action, want] : cases) {
    SCOPED_TRACE(action);
    LayerRun run;
    run.fixture([](LayerRun& r) { openLayer<LayerChoose>(*r.app, kLabels, [&r](int c) { r.report(c); }); });
    run.line("open fixture");
    run.run(100);
    run.line(action);
    run.line("key back");  // no back key, and the first answer stands
    // line() fails the test when its command fails, so the label is tapped only if it is still
    // shown.
    if (run.shows("Распечатать")) run.line("tap \"Распечатать\"");
    run.run(330);
    EXPECT_TRUE(run.answers.empty());
    run.run(100);
    EXPECT_EQ(run.answers, std::vector<std::string>{want});
    EXPECT_FALSE(run.overlayHas("LayerChoose"));
  }
}

TEST(LayerChoose, NoBackKeyAndInstantRemoval) {
  LayerRun run;
  std::vector<int> got;
  auto& c = openLayer<LayerChoose>(*run.app, kLabels, [&](int n) { got.push_back(n); });
  run.line("key back");
  run.run(600);
  EXPECT_TRUE(run.overlayHas("LayerChoose"));
  c.remove(true);
  // The repeated call goes through the same reference, so the object has to outlive the first
  // removal until the next run, and 0 must be answered once.
  c.remove(true);
  EXPECT_EQ(got, std::vector<int>{0});
  run.run(10);
  EXPECT_FALSE(run.overlayHas("LayerChoose"));
}

TEST(LayerChoose, TwoTallOptionsSideBySideAboveTheBackBar) {
  LayerRun run;
  auto& c = openLayer<LayerChoose>(*run.app, kLabels, nullptr);
  const Layout l = uikit::layoutOf(*run.app);
  // With a content width of 700 each option is (700 - 40) / 2 = 330 wide, and the second starts
  // 370 to the right of the first.
  const double W = c.boxW, H = c.boxH, w = (l.getContentW() - 40) / 2, h = (H - 100) * 0.8;
  EXPECT_DOUBLE_EQ(c.btn1().buttonWidth(), w);
  EXPECT_DOUBLE_EQ(c.btn1().buttonHeight(), h);
  EXPECT_EQ(c.btn2().styleId, "roomsMainButton");
  EXPECT_DOUBLE_EQ(c.btn2().x - c.btn1().x, w + 40);
  auto b = c.centralGroup().contentBounds();
  EXPECT_NEAR((b.xMin + b.xMax) / 2, W / 2, 0.5);
  EXPECT_NEAR((b.yMin + b.yMax) / 2, (H - 100) / 2, 0.5);
  EXPECT_DOUBLE_EQ(c.backBtn().buttonWidth(), W);
  EXPECT_EQ(c.backBtn().styleId, "backBtnDark");
  EXPECT_NEAR(c.backBtn().contentBounds().yMax, H, 0.5);
  EXPECT_EQ(c.bg().alpha, 1);
}

}  // namespace
}  // namespace app::layertest
