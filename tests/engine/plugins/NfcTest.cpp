/*
 * Plays scripted tags and errors into the reader through the plugin commands and checks what its
 * listener and the trace receive. step() moves the manual clock and runs the timers, so callbacks
 * are looked at after it and not straight after a command. A listener lasts until its handle is
 * cancelled, its owner dies or another one replaces it.
 */
#include "engine/plugins/Nfc.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/core/Trace.h"
#include "engine/plugins/Plugins.h"

using namespace eng;

namespace {

struct NfcTest : ::testing::Test {
  ManualClock clock;
  Timers timers{clock};
  Trace trace;
  Plugins plugins{trace, timers, clock, false};
  std::map<std::string, CommandFn> cmd;
  std::vector<NfcTag> tags;

  void SetUp() override {
    registerPluginCommands(plugins, [this](std::string n, CommandFn f) { cmd[n] = std::move(f); });
  }
  void step() {
    clock.advance(33);
    timers.update();
  }
  Handle watch() {
    return plugins.nfc().setTagListener([this](const NfcTag& t) { tags.push_back(t); });
  }
};

TEST(NfcHex, BytesAndCodes) {
  // The byte 0xFF guards against sign extension: taken as a signed char and widened, it would
  // print as FFFFFFFF.
  EXPECT_EQ(hexUpper(std::string("\x04\x0a\xff", 3)), "040AFF");
  EXPECT_EQ(bytesFromHex("04 0a:ff").value(), std::string("\x04\x0a\xff", 3));
  // Refused are no digits, half a byte and a letter beyond F. The last one has both a dash, which
  // isn't among the separators used above, and half a byte.
  for (const char* bad : {"", "0", "0G", "04-0"}) EXPECT_FALSE(bytesFromHex(bad).ok()) << bad;
}

TEST_F(NfcTest, StartThenAScriptedTagGivesTheUpperCaseCodeAndNothingAfterRemoval) {
  std::vector<NfcStart> starts;
  plugins.nfc().start([&](const NfcStart& s) { starts.push_back(s); });
  step();
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_FALSE(starts[0].isError);

  Handle h = watch();
  ASSERT_TRUE(cmd["nfc"]({"040aff"}).ok());
  step();
  ASSERT_EQ(tags.size(), 1u);
  EXPECT_EQ(tags[0].code(), "040AFF");

  h.cancel();
  ASSERT_TRUE(cmd["nfc"]({"0102"}).ok());
  step();
  EXPECT_EQ(tags.size(), 1u);

  std::vector<std::string> phases;
  for (auto& e : trace.eventsOf("nfc")) phases.push_back(e["phase"]);
  // The last read belongs to the tag sent after the cancel: it is still traced though nobody hears
  // it. Index 2 is therefore the first tag.
  EXPECT_EQ(phases, (std::vector<std::string>{"start", "watch", "read", "stop", "read"}));
  EXPECT_EQ(trace.eventsOf("nfc")[2]["code"], "040AFF");
}

TEST_F(NfcTest, ErrorsReachTheListenerAndBadInputFailsTheCommand) {
  plugins.nfc().start({});
  Handle h = watch();
  ASSERT_TRUE(cmd["nfc-error"]({"Tag lost"}).ok());
  // Text that isn't hex queues nothing, so the single tag after the step is the error.
  EXPECT_FALSE(cmd["nfc"]({"XYZ"}).ok());
  step();
  ASSERT_EQ(tags.size(), 1u);
  EXPECT_TRUE(tags[0].isError);
  EXPECT_EQ(tags[0].errorMessage, "Tag lost");
}

TEST_F(NfcTest, AReplacedListenersHandleDoesNotRemoveTheNewOneAndAnOwnerDeathDoes) {
  plugins.nfc().start({});
  Handle first = watch();
  std::vector<std::string> second;
  auto owner = std::make_shared<int>(0);
  Handle h2 = plugins.nfc().setTagListener([&](const NfcTag& t) { second.push_back(t.code()); }, owner);
  // The second listener has already taken the place of the first, so this late cancel must not
  // touch it.
  first.cancel();
  ASSERT_TRUE(cmd["nfc"]({"AA"}).ok());
  step();
  EXPECT_EQ(second, std::vector<std::string>{"AA"});
  EXPECT_TRUE(tags.empty());
  owner.reset();
  ASSERT_TRUE(cmd["nfc"]({"BB"}).ok());
  step();
  EXPECT_EQ(second.size(), 1u);
}

TEST_F(NfcTest, AnUnavailableReaderFailsToStart) {
  ASSERT_TRUE(cmd["nfc-unavailable"]({}).ok());
  std::vector<NfcStart> starts;
  plugins.nfc().start([&](const NfcStart& s) { starts.push_back(s); });
  step();
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_TRUE(starts[0].isError);
  EXPECT_FALSE(cmd["nfc"]({"01"}).ok());
}

}  // namespace
