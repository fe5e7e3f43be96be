/*
 * Checks address opening, device facts and the in-memory clipboard; calls with an effect outside
 * are judged by the events they leave in a Trace as well as by what they return.
 */
#include "engine/system/System.h"

#include <gtest/gtest.h>

#include "engine/system/Clipboard.h"
#include "tests/support/HttpPeer.h"

namespace {

TEST(SystemTest, OpenUrlReportsEveryAddressAndRefusesOtherText) {
  eng::Trace trace;
  eng::System sys(trace, {});
  EXPECT_FALSE(sys.opensExternally()) << "headless runs hand nothing to the desktop";
  for (std::string url : {"tel:+78001234567,,1", "https://example.org/cabinet?a=1", "mailto:a@b.ru"})
    EXPECT_TRUE(sys.openURL(url)) << url;
  // Refused here: empty text, a leading dash, no colon, a scheme that starts with a digit, and a
  // line break inside the address.
  for (std::string bad : {"", "-n", "no scheme", "1tel:1", "http://a\nb"}) EXPECT_FALSE(sys.openURL(bad)) << bad;
  auto ev = trace.eventsOf("url");
  ASSERT_EQ(ev.size(), 3u);
  EXPECT_EQ(ev[0]["url"], "tel:+78001234567,,1");
  EXPECT_EQ(ev[1]["url"], "https://example.org/cabinet?a=1");
  auto lines = trace.eventsOf("console");
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0]["line"].get<std::string>().rfind("@ openURL", 0), 0u);
}

TEST(SystemTest, PlatformFactsAndAStableDeviceId) {
  testsup::TempSandbox box;
  auto a = eng::desktopFacts("ios", box.path());
  auto b = eng::desktopFacts("android", box.path());
  EXPECT_EQ(a.platform, "ios");
  EXPECT_EQ(b.platform, "android");
  // An unknown platform name falls back to android, which is also the default of PlatformFacts.
  EXPECT_EQ(eng::desktopFacts("symbian", box.path()).platform, "android");
  EXPECT_FALSE(a.isSimulator);
  EXPECT_FALSE(a.appVersion.empty());
  EXPECT_FALSE(a.model.empty());
  ASSERT_EQ(a.deviceId.size(), 32u);
  EXPECT_EQ(a.deviceId.find_first_not_of("0123456789abcdef"), std::string::npos);
  // Both calls share one sandbox and differ only in the platform, so the id must not depend on the
  // platform name.
  EXPECT_EQ(a.deviceId, b.deviceId) << "stable across runs";
  EXPECT_EQ(eng::PlatformFacts{}.platform, "android");
}

TEST(ClipboardTest, KeepsTheTextAndReportsIt) {
  eng::Trace trace;
  eng::MemoryClipboard clip(trace);
  EXPECT_EQ(clip.text(), "");
  clip.setText("ЛИВ-0042");
  EXPECT_EQ(clip.text(), "ЛИВ-0042");
  auto ev = trace.eventsOf("clipboard");
  // One event for one setText: the two reads add none.
  ASSERT_EQ(ev.size(), 1u);
  EXPECT_EQ(ev[0]["text"], "ЛИВ-0042");
}

}  // namespace
