// Walks the demo visit and writes a shot of every screen and layer on the way
// (build dir: shots/screens/), so their look can be checked by eye.
#include <gtest/gtest.h>

#include "tests/e2e/TerminalRun.h"
#include "tests/support/LayoutShot.h"

namespace app::e2e {
namespace {

// Safe to call for each picture, since create_directories() does nothing when the folder is
// already there.
std::filesystem::path shotDir() {
  auto d = std::filesystem::path(LIVENTA_BINARY_DIR) / "shots" / "screens";
  std::filesystem::create_directories(d);
  return d;
}

::testing::AssertionResult shot(TerminalRun& run, const std::string& name) {
  auto file = shotDir() / (name + ".png");
  auto r = run.rt->writeShot(file);
  if (!r) return ::testing::AssertionFailure() << name << ": " << r.error();
  // The existence test has to come first, because this form of file_size() throws for a missing
  // file.
  if (!std::filesystem::exists(file) || std::filesystem::file_size(file) == 0)
    return ::testing::AssertionFailure() << name << ": no picture";
  // The picture is already written at this point, so a layout failure still leaves it on disk to
  // look at.
  if (auto clean = testsup::layoutClean(*run.rt, name); !clean) return clean;
  return ::testing::AssertionSuccess();
}

// One run goes through all the steps, so each picture depends on the state the earlier ones left,
// and a step cannot be moved or dropped alone. The number prefixes keep the files in walking
// order.
TEST(Shots, TheDemoVisitScreenByScreen) {
  TerminalRun run;
  // Past the start-up notice, so the screens show alone.
  ASSERT_TRUE(run.line("wait 3000"));
  ASSERT_TRUE(shot(run, "01-lobby"));
  ASSERT_TRUE(run.script({R"(type "Логин" "demo@liventa.ru")", R"(type "Пароль" "demo1234")"}));
  // Dropping the keyboard focus first gives a picture of the filled fields with neither of them
  // being edited.
  run.rt->native.keyboard().setFocus(nullptr);
  ASSERT_TRUE(run.line("wait 100"));
  ASSERT_TRUE(shot(run, "02-lobby-filled"));
  ASSERT_TRUE(run.script({R"(tap "Войти")", "wait 700", "expect screen companies"}));
  ASSERT_TRUE(shot(run, "03-companies"));
  ASSERT_TRUE(run.script({"tap @bBack", "wait 700"}));
  ASSERT_TRUE(shot(run, "04-logout-question"));
  // The "<" leaves the logout question without logging out, so the company can be tapped next.
  ASSERT_TRUE(run.script({R"(tap "<")", "wait 700", R"(tap "Кафе «Ливента»")", "wait 700"}));
  ASSERT_TRUE(shot(run, "05-points"));
  ASSERT_TRUE(run.script({R"(tap "Зал у окна")", "wait 700"}));
  ASSERT_TRUE(shot(run, "06-options"));
  ASSERT_TRUE(run.script({R"(tap "Скидка гостя 15%")", "wait 700", R"(type "Сумма чека" "999")"}));
  ASSERT_TRUE(shot(run, "07-purchase-sum"));
  ASSERT_TRUE(run.script({R"(tap "OK")", "wait 1200"}));
  ASSERT_TRUE(shot(run, "08-card-reading"));
  ASSERT_TRUE(run.script({"nfc 04A10F3B", "wait 1500"}));
  ASSERT_TRUE(shot(run, "09-thank-you-notice"));
  ASSERT_TRUE(run.script({"wait 3000"}));
  ASSERT_TRUE(shot(run, "10-thank-you"));
  ASSERT_TRUE(run.script({"tap 400 1100", "wait 300", R"(tap "Проход по карте")", "wait 700", "nfc DEADBEEF",
                          "wait 1000"}));
  ASSERT_TRUE(shot(run, "11-refused"));
  // The same card that was accepted earlier is read again, now without a network, which leads to
  // the telephone screen.
  ASSERT_TRUE(run.script({"wait 3000", "net off", R"(tap "Проход по карте")", "wait 700", "nfc 04A10F3B",
                          "wait 1200"}));
  ASSERT_TRUE(shot(run, "12-telephone-fallback"));
  // The network has to be back before the walk goes on to the stolen-device step.
  ASSERT_TRUE(run.script({R"(tap "<")", "wait 700", "net on", "open point", "wait 700"}));
  ASSERT_TRUE(shot(run, "13-point"));
  ASSERT_TRUE(run.script({"open companies", "wait 700"}));
  // The footer button is hidden on this screen and has to be shown before the tap can reach it.
  run.reveal("footer.alertBut");
  ASSERT_TRUE(run.script({"wait 3000", "tap @footer.alertBut", "wait 800"}));
  ASSERT_TRUE(shot(run, "14-stolen-device"));
}

TEST(Shots, TheIosCodeQuestion) {
  RunSetup s;
  // Must be set before the run is built, because the constructor copies the platform into the
  // runtime's options.
  s.platform = "ios";
  TerminalRun run(s);
  ASSERT_TRUE(run.loginDemo());
  ASSERT_TRUE(run.toOptions("Кафе «Ливента»", "Зал у окна"));
  ASSERT_TRUE(run.script({"wait 3000", R"(tap "Проход по карте")", "wait 700"}));
  ASSERT_TRUE(shot(run, "15-ios-code-question"));
}

}  // namespace
}  // namespace app::e2e
