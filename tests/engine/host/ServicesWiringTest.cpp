// The run wires the services' harness commands and state sections in.
#include <gtest/gtest.h>

#include "tests/engine/host/HostFixture.h"

using hosttest::HostRun;

namespace {

// A name that is no longer registered fails with that name in the message, and the loop goes on to
// the rest.
TEST(ServicesWiring, EveryHarnessCommandIsKnown) {
  HostRun run;
  for (const char* c : {"wait", "tap", "drag", "type", "submit", "clear", "key", "alert", "nfc", "nfc-error",
                        "nfc-unavailable", "scan qr", "scan bar", "scan-image", "scan-cancel", "photo", "location",
                        "location-error", "heading", "accel", "net", "open", "screen", "state", "dump", "shot",
                        "expect screen", "expect text", "expect no-text", "expect notice", "expect url",
                        "expect field", "quit"}) {
    std::string name = c;
    // "scan qr" and "scan bar" may be registered as plain "scan" with an argument. The space in
    // the prefix keeps "scan-image" and "scan-cancel" out of this exception, so they need entries
    // of their own.
    bool known = run.rt.harness.hasCommand(name) || (name.rfind("scan ", 0) == 0 && run.rt.harness.hasCommand("scan"));
    EXPECT_TRUE(known) << c;
  }
}

TEST(ServicesWiring, FieldsAndAlertsThroughTheHarness) {
  HostRun run;
  ASSERT_EQ(run.script("open fixture\n"), 0);
  auto& f = run.rt.native.createField(100, 700, 500, 60, run.rt.scenes.current());
  f.setPlaceholder("Логин");
  std::vector<std::string> phases;
  f.listener = [&](const eng::FieldEvent& e) { phases.push_back(eng::phaseName(e.phase)); };
  // The harness finds a field by its placeholder, so the text set above is the key for both lines.
  ASSERT_EQ(run.script("type \"Логин\" \"anna\"\nexpect field \"Логин\" \"anna\"\n"), 0) << run.err.str();
  EXPECT_EQ(f.text(), "anna");
  // A failed expectation makes script() return 1 and writes the line number, the command and the
  // actual value to err.
  EXPECT_EQ(run.script("expect field \"Логин\" \"boris\"\n"), 1);
  EXPECT_EQ(run.err.str(), "FAIL line 1: expect field \"Логин\" \"boris\": the field reads \"anna\"\n");
  EXPECT_EQ(run.script("expect field \"Пароль\" \"x\"\n"), 1);

  int pressed = -1;
  run.rt.native.alerts().show("Выход", "Выйти?", {"Да", "Нет"}, [&](int n) { pressed = n; });
  // Empties the output so that only the JSON printed by "state" is parsed.
  run.out.str("");
  ASSERT_TRUE(run.rt.harness.runLine("state").ok());
  auto s = nlohmann::json::parse(run.out.str());
  EXPECT_EQ(s["fields"][0]["placeholder"], "Логин");
  EXPECT_EQ(s["alert"]["title"], "Выход");
  // Buttons count from 1, so 2 presses the second one and the callback receives 2.
  ASSERT_EQ(run.script("alert 2\n"), 0) << run.err.str();
  EXPECT_EQ(pressed, 2);
}

TEST(ServicesWiring, UrlsOpenedReachTheUrlExpectation) {
  HostRun run;
  // openURL() reports success even though nothing leaves the run; the address is kept for "expect
  // url".
  EXPECT_TRUE(run.rt.system.openURL("tel:+70001112233"));
  EXPECT_FALSE(run.rt.system.opensExternally()) << "a headless run hands nothing to the desktop";
  EXPECT_EQ(run.script("expect url \"tel:+70001112233\"\n"), 0) << run.err.str();
}

TEST(ServicesWiring, HeadlessCredentialsStayInTheSandbox) {
  HostRun run;
  ASSERT_NE(run.rt.credentials, nullptr);
  EXPECT_STREQ(run.rt.credentials->kind(), "file");
}

}  // namespace
