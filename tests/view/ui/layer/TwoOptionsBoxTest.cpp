/*
 * Drives the question box by button text, by object path and by the back key, and checks the
 * number its callback gets. The first answer is fixed at the moment of the tap but handed over
 * after the fade, so the test acts again in between and expects no change. The second test checks
 * the geometry and that a box without a callback can still be removed.
 */
#include "view/ui/layer/TwoOptionsBox.h"

#include <gtest/gtest.h>

#include "tests/view/ui/layer/LayerRun.h"
#include "view/ui/button/Button.h"
#include "view/ui/text/Text.h"

namespace app::layertest {
namespace {

const std::vector<std::string> kTexts{"Выйти из аккаунта?", "Да", "Нет"};

TEST(TwoOptionsBox, AnswersOnceAfterTheFade) {
  const std::pair<const char*, int> cases[] = {
      {"tap \"Да\"", 1}, {"tap \"Нет\"", 2}, {"key back", 0}, {"tap @overlay.TwoOptionsBox.footer.bCancel", 2}};
  for (auto& [action, want] : cases) {
    SCOPED_TRACE(action);
    LayerRun run;
    std::vector<int> answers;
    // A weak handle turns false when the box is destroyed, so it can be tested after the fade
    // where a plain reference would dangle.
    eng::Weak<TwoOptionsBox> box =
        &openLayer<TwoOptionsBox>(*run.app, kTexts, [&](int choice) { answers.push_back(choice); });
    run.run(600);
    EXPECT_TRUE(run.shows("Выйти из аккаунта?"));
    run.line(action);
    // A second answer while it fades changes nothing.
    run.run(100);
    // The button may already have faded out of view, so it is tapped only while its text still
    // shows.
    if (run.shows("Да")) run.line("tap \"Да\"");
    run.line("key back");
    EXPECT_TRUE(answers.empty());
    run.run(450);
    EXPECT_FALSE(box);
    EXPECT_EQ(answers, std::vector<int>{want});
    run.line("key back");
    run.run(600);
    EXPECT_EQ(answers.size(), 1u);
  }
}

TEST(TwoOptionsBox, ButtonsStandSideBySideAboveTheBottomMargin) {
  LayerRun run;
  auto& box = openLayer<TwoOptionsBox>(*run.app, kTexts, nullptr);
  // With W at 800, for instance, m is 40 and w is 352.5: the second button starts at 407.5 and
  // ends at 760, one margin short of the right edge.
  const double W = box.boxW, H = box.boxH, m = W / 20, w = (W - 2 * m - 15) / 2;
  EXPECT_DOUBLE_EQ(box.bOk().buttonWidth(), w);
  EXPECT_DOUBLE_EQ(box.bOk().buttonHeight(), buttomBottomH);
  EXPECT_DOUBLE_EQ(box.bOk().x, m);
  EXPECT_DOUBLE_EQ(box.bCancel().x, m + w + 15);
  EXPECT_DOUBLE_EQ(box.bOk().y + buttomBottomH, H - m);
  EXPECT_EQ(box.bOk().styleId, "buttonBottomRound");
  EXPECT_EQ(box.bCancel().styleId, "buttonBottom2Round");
  auto& q = box.questionTxt();
  EXPECT_NEAR(q.x + q.width() / 2, W / 2, 0.5);
  EXPECT_NEAR(q.y + q.height() / 2, H / 2, 0.5);
  EXPECT_DOUBLE_EQ(box.bg().alpha, 1);
  // Without a callback it just goes.
  box.remove();
  run.run(600);
  EXPECT_EQ(run.overlay().find("TwoOptionsBox"), nullptr);
}

}  // namespace
}  // namespace app::layertest
