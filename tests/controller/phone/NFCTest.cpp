/*
 * Builds the tag reader with makeNfc on a test app, feeds tags and errors to the plugin behind it,
 * and checks the notices, sounds and codes that come out. Events are delivered while the app runs,
 * so results are read after run.run. A tag counts only while watch has set a consumer: a good one
 * delivers its code and ends the watch, a failed read leaves it in place, and stop or destruction
 * ends it.
 */
#include "controller/phone/NFC.h"

#include <gtest/gtest.h>

#include "main/Sound.h"
#include "tests/main/AppRun.h"

namespace app {
namespace {

class NFCRun : public ::testing::Test {
 protected:
  void SetUp() override {
    if (auto t = loadConfig(run.app->env, run.app->env.interfaceDir() + "config.json")) {
      // The theme has to be in place before loadSounds reads it. Without the config no sounds are
      // loaded, and the sound checks below would fail.
      run.app->theme = std::move(t.value());
      loadSounds(run.app->theme, *run.app->audio, run.rt->trace);
    }
    // Drops what start-up has traced, so each test sees its own events only.
    run.rt->trace.clearKept();
  }
  std::vector<std::string> sounds() const {
    std::vector<std::string> out;
    for (auto& e : run.rt->trace.eventsOf("sound")) out.push_back(e["id"]);
    return out;
  }
  eng::Nfc& reader() { return run.rt->plugins.nfc(); }
  test::AppRun run;
};

TEST_F(NFCRun, StartUpSaysConnectedAndIgnoresTagsUntilWatched) {
  run.app->nfc = makeNfc(*run.app);
  ASSERT_TRUE(run.app->nfc);
  run.run(100);
  ASSERT_EQ(run.notices.said.size(), 1u);
  EXPECT_EQ(run.notices.said[0].text, "NFC подключен");
  EXPECT_EQ(run.notices.said[0].kind, "");
  EXPECT_TRUE(run.app->nfc->isStarted());
  EXPECT_FALSE(run.app->nfc->hasConsumer());
  // The plugin accepts the tag even though nobody is watching; it is the app's side that ignores
  // it.
  ASSERT_TRUE(reader().presentTag("04A10F").ok());
  run.run(100);
  EXPECT_TRUE(sounds().empty());  // nobody reads cards: no sound, no notice
  EXPECT_EQ(run.notices.said.size(), 1u);
}

TEST_F(NFCRun, AReaderThatCannotStartSaysTurnOnNfc) {
  // Set before makeNfc, since that is where the reader tries to start. The object still exists
  // afterwards, but reports that it is not started.
  reader().setUnavailable();
  run.app->nfc = makeNfc(*run.app);
  run.run(100);
  ASSERT_EQ(run.notices.said.size(), 1u);
  EXPECT_EQ(run.notices.said[0].text, "Включите NFC");
  EXPECT_EQ(run.notices.said[0].kind, "critic");
  EXPECT_FALSE(run.app->nfc->isStarted());
}

TEST_F(NFCRun, NoReaderOnIos) {
  // The platform must be changed before makeNfc, which then returns null and leaves no trace of
  // touching the plugin.
  run.rt->system.facts().platform = "ios";
  run.app->nfc = makeNfc(*run.app);
  run.run(100);
  EXPECT_FALSE(run.app->nfc);
  EXPECT_TRUE(run.notices.said.empty());
  EXPECT_TRUE(run.rt->trace.eventsOf("nfc").empty());
}

TEST_F(NFCRun, WatchReportsTheFirstGoodTagOnly) {
  run.app->nfc = makeNfc(*run.app);
  run.run(100);
  std::vector<std::string> codes;
  run.app->nfc->watch([&](const std::string& code) { codes.push_back(code); });
  ASSERT_TRUE(reader().reportError("tag lost").ok());
  run.run(100);
  EXPECT_EQ(sounds(), std::vector<std::string>{"fail"});
  EXPECT_EQ(run.notices.said.back().text, "Сбой сканирования");
  EXPECT_EQ(run.notices.said.back().kind, "critic");
  EXPECT_TRUE(run.app->nfc->hasConsumer());  // a bad read keeps the watch
  // Both tags are presented before the app runs again, so the second is already waiting when the
  // first ends the watch, and must still be ignored. The code reaches the consumer without spaces
  // and in upper case: "04 0a ff" becomes "040AFF".
  ASSERT_TRUE(reader().presentTag("04 0a ff").ok());
  ASSERT_TRUE(reader().presentTag("11 22").ok());
  run.run(100);
  EXPECT_EQ(codes, std::vector<std::string>{"040AFF"});
  EXPECT_EQ(sounds(), (std::vector<std::string>{"fail", "check"}));
  EXPECT_FALSE(run.app->nfc->hasConsumer());
}

TEST_F(NFCRun, StopAndDeathEndTheWatch) {
  run.app->nfc = makeNfc(*run.app);
  run.run(100);
  int calls = 0;
  run.app->nfc->watch([&](const std::string&) { ++calls; });
  run.app->nfc->stop();
  ASSERT_TRUE(reader().presentTag("01").ok());
  run.run(100);
  // A stopped reader can be watched again, which gives the destruction below a live watch to end.
  run.app->nfc->watch([&](const std::string&) { ++calls; });
  run.app->nfc.reset();  // the reader dies while watching
  ASSERT_TRUE(reader().presentTag("02").ok());
  run.run(100);
  EXPECT_EQ(calls, 0);
  // The plugin's own watch must have ended with the reader, or tag 02 would be reported to an
  // object that is gone.
  EXPECT_FALSE(reader().isWatching());
}

}  // namespace
}  // namespace app
