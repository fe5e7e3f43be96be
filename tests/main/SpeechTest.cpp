/*
 * Speaks texts through the speech plugin of a test run and watches the console for the line that
 * marks the end of an utterance. Speech takes time in the run, so the tests call run.run between
 * speaking and looking.
 */
#include <gtest/gtest.h>

#include "main/Speech.h"
#include "tests/main/AppRun.h"
#include "tests/support/RunQueries.h"

namespace app {
namespace {

int consoleCount(const eng::Runtime& rt, const std::string& line) {
  int n = 0;
  for (auto& l : testsup::traced(rt, "console", "line")) n += l == line;
  return n;
}

TEST(Say, SpeaksRussianAndSaysWhenItHasEnded) {
  test::AppRun run;
  auto& rt = *run.rt;
  say(*run.app, "Добро пожаловать");
  auto said = rt.trace.eventsOf("speech");
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0]["text"], "Добро пожаловать");
  EXPECT_EQ(said[0]["options"], (nlohmann::json{{"language", "ru-RU"},
                                                {"voice", "ru-RU-locale"},
                                                {"pitch", 0.8},
                                                {"volume", 0.9},
                                                {"utteranceId", "fish"}}));
  EXPECT_TRUE(rt.plugins.speech().isSpeaking());
  run.run(100);
  EXPECT_EQ(consoleCount(rt, "say: ended fish"), 0) << "still speaking";
  run.run(3000);
  EXPECT_EQ(consoleCount(rt, "say: ended fish"), 1);
  EXPECT_FALSE(rt.plugins.speech().isSpeaking());
}

TEST(Say, ANewTextCutsTheRunningOneShort) {
  test::AppRun run;
  say(*run.app, "Первая фраза, довольно длинная");
  run.run(100);
  say(*run.app, "Вторая");
  run.run(5000);
  // Both utterances carry the id fish, so a single line means the interrupted one reported no end
  // of its own.
  EXPECT_EQ(consoleCount(*run.rt, "say: ended fish"), 1);
}

TEST(Say, NothingRunsAfterTheRunIsGone) {
  auto run = std::make_unique<test::AppRun>();
  say(*run->app, "Текст");
  // Only the App is destroyed here. The runtime lives on and keeps running, which gives a late end
  // callback the chance to fire if it were still attached.
  run->app.reset();
  run->run(5000);
  EXPECT_EQ(consoleCount(*run->rt, "say: ended fish"), 0);
}

}  // namespace
}  // namespace app
