/*
 * Opens a question box with two answers and checks the status passed to its callback: 1 for the
 * first answer, 2 for the second, 0 for the back key. The status arrives only after the fade-out
 * and just once, even if more input comes during the fade.
 */
#include "view/screens/terminal/PostCheckinLayer.h"

#include <gtest/gtest.h>

#include "tests/view/screens/terminal/CardLayerRun.h"

namespace app {
namespace {

using cardtest::CardLayerRun;

TEST(PostCheckinLayer, ReportsTheAnswerOnce) {
  struct Case {
    const char* command;
    int status;
  };
  for (const Case& c : {Case{"tap \"Да\"", 1}, Case{"tap \"Нет\"", 2}, Case{"key back", 0}}) {
    SCOPED_TRACE(c.command);
    CardLayerRun run;
    std::vector<int> got;
    eng::Weak<PostCheckinLayer> layer =
        &openLayer<PostCheckinLayer>(*run.app, std::vector<std::string>{"Гость доволен?", "Да", "Нет"},
                                     [&got](int s) { got.push_back(s); });
    run.run(600);
    EXPECT_TRUE(run.shows("Гость доволен?"));
    run.line(c.command);
    run.run(100);
    EXPECT_TRUE(got.empty());
    // During the fade and after it, nothing of the box answers any more.
    run.line("tap \"Да\"");
    // False means that nobody consumed the key, so the closing box has already let go of the back
    // button.
    EXPECT_FALSE(run.rt->input.key({"back", eng::KeyEvent::Phase::Down}));
    run.run(600);
    EXPECT_EQ(got, std::vector<int>{c.status});
    EXPECT_FALSE(layer);
  }
}

TEST(PostCheckinLayer, Shot) {
  CardLayerRun run;
  openLayer<PostCheckinLayer>(*run.app, std::vector<std::string>{"Выдать гостю подарок?", "Выдать", "Не сейчас"},
                              [](int) {});
  run.run(600);
  run.shot("PostCheckinLayer.png");
}

}  // namespace
}  // namespace app
