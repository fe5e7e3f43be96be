// The iOS road (no NFC: the two-choice box and the camera) and the screen
// "point" with its 32-character codes.
#include <gtest/gtest.h>

#include "tests/e2e/TerminalRun.h"

namespace app::e2e {
namespace {

// Sets the platform to ios so that a card is read by the camera after a question about the kind of
// code, while the later tests return to the default platform or switch to the simulator. Codes are
// fed in with scan commands once the scanner is open, and each test then checks where the code
// ended up: in scanId, in a field of the visit request, or nowhere after a refusal or cancel.
// Tests that register a visit need a login and a chosen terminal first.
RunSetup ios() {
  RunSetup s;
  s.platform = "ios";
  return s;
}

TEST(Ios, AsksWhichCodeToScanAndRegistersTheQrCode) {
  TerminalRun run(ios());
  ASSERT_TRUE(run.loginDemo());
  ASSERT_TRUE(run.toOptions("Кафе «Ливента»", "Зал у окна"));
  // The scan command comes only after "QR" has been chosen and the wait has passed, since before
  // that no scanner is open to take the code.
  ASSERT_TRUE(run.script({R"(tap "Проход по карте")", "wait 700", R"(expect text "Сканировать код?")", R"(tap "QR")",
                          "wait 700", R"(scan qr "LIVENTA-0001")", "wait 700", R"(expect notice "Заказ принят")"}));
  auto visits = run.requests("POST", "/process/visit");
  ASSERT_EQ(visits.size(), 1u);
  // A code read by the camera travels in the qr_code field; the simulator test at the end expects
  // its code in another one.
  EXPECT_EQ(visits[0].field("qr_code"), "LIVENTA-0001");
  EXPECT_EQ(run.app->terminal->scanId, "LIVENTA-0001");
  // No NFC call anywhere on iOS, and no NFC notice at start.
  EXPECT_TRUE(run.events("nfc").empty());
  for (auto& n : run.notices()) EXPECT_EQ(n.find("NFC"), std::string::npos) << n;
}

TEST(Ios, BarcodeLimitsTheScannerToCode128) {
  TerminalRun run(ios());
  ASSERT_TRUE(run.loginDemo());
  ASSERT_TRUE(run.toOptions("Кафе «Ливента»", "Зал у окна"));
  ASSERT_TRUE(run.script({R"(tap "Проход по карте")", "wait 700", R"(tap "Barcode")", "wait 700"}));
  // The reference is taken once and asked again after each scan, so the later checks see whether
  // the same scanner is still open.
  auto& scanner = run.rt->plugins.scanner();
  ASSERT_TRUE(scanner.isShown());
  EXPECT_TRUE(scanner.options().code128Only);
  EXPECT_EQ(scanner.options().topBarText, "Сканировать код");
  // A QR code is not what a Code 128 scanner reports: it reads nothing and
  // the scanner waits on; a barcode is read.
  ASSERT_TRUE(run.script({R"(scan qr "LIVENTA-0001")", "wait 700"}));
  EXPECT_TRUE(scanner.isShown());
  EXPECT_TRUE(run.requests("POST", "/process/visit").empty());
  ASSERT_TRUE(run.script({R"(scan bar "LIVENTA-0002")", "wait 700", R"(expect notice "Заказ принят")"}));
  ASSERT_EQ(run.requests("POST", "/process/visit").size(), 1u);
  EXPECT_EQ(run.requests("POST", "/process/visit").back().field("qr_code"), "LIVENTA-0002");
}

TEST(Ios, TheBackKeyOrACancelledScanReadsNothing) {
  TerminalRun run(ios());
  ASSERT_TRUE(run.loginDemo());
  ASSERT_TRUE(run.toOptions("Кафе «Ливента»", "Зал у окна"));
  // Two ways out in one run: the back key closes the question before a scanner opens, and the
  // cancelled scan closes the scanner itself. Neither may send a visit or leave the tariff screen.
  ASSERT_TRUE(run.script({R"(tap "Проход по карте")", "wait 700", "key back", "wait 700",
                          R"(expect no-text "Сканировать код?")", R"(tap "Проход по карте")", "wait 700",
                          R"(tap "QR")", "wait 700", "scan-cancel", "wait 700", "expect screen options"}));
  EXPECT_TRUE(run.requests("POST", "/process/visit").empty());
  EXPECT_FALSE(run.rt->plugins.scanner().isShown());
}

TEST(Ios, TheDiscountDialogLeadsToTheCardLayerWithoutNfc) {
  TerminalRun run(ios());
  ASSERT_TRUE(run.loginDemo());
  ASSERT_TRUE(run.toOptions("Кафе «Ливента»", "Зал у окна"));
  // 15 % of 1000 is 150, so the dialog shows 850,00 before it is confirmed.
  ASSERT_TRUE(run.script({R"(tap "Скидка гостя 15%")", "wait 700", R"(type "Сумма чека" "1000")",
                          R"(expect text "850,00 ₽")", R"(tap "OK")", "wait 700", R"(expect text "QR-код")",
                          R"(tap "QR-код")", "wait 100", R"(scan qr "LIVENTA-0001")", "wait 700",
                          R"(expect notice "Заказ принят")"}));
  auto v = run.requests("POST", "/process/visit").back();
  // The request carries the full amount as typed, not the reduced 850 shown in the dialog.
  EXPECT_EQ(v.field("sum"), "1000");
  EXPECT_EQ(v.field("qr_code"), "LIVENTA-0001");
  EXPECT_TRUE(run.events("nfc").empty());
}

TEST(Point, ShowsTheChosenTerminalAndTakesA32CharacterCode) {
  TerminalRun run;
  ASSERT_TRUE(run.loginDemo());
  ASSERT_TRUE(run.toOptions("Кафе «Ливента»", "Зал у окна"));
  ASSERT_TRUE(run.script({"open point", "wait 700", "expect screen point", R"(expect text "Зал у окна")",
                          R"(expect text "Локация:")"}));
  // One character too few and one too many, the nearest lengths on either side of the accepted 32.
  // Both must keep the screen open, so that the next scan can start at once.
  for (std::string bad : {std::string(31, 'a'), std::string(33, 'b')}) {
    ASSERT_TRUE(run.script({"tap @bScan", "wait 300", "scan qr \"" + bad + "\"", "wait 300",
                            R"(expect notice "Неверный код" critic)", "expect screen point"}));
    EXPECT_EQ(run.sounds().back(), "fail");
  }
  // A cancelled scan also leaves the screen open, and the good code below is read right after it.
  ASSERT_TRUE(run.script({"tap @bScan", "wait 300", "scan-cancel", "wait 300", "expect screen point"}));
  // Sixteen characters written twice, exactly the 32 that are accepted.
  std::string good = "0123456789abcdef0123456789abcdef";
  ASSERT_TRUE(run.script({"tap @bScan", "wait 300", "scan qr \"" + good + "\"", "wait 700", "expect screen options"}));
  EXPECT_EQ(run.app->terminal->scanId, good);
  EXPECT_EQ(run.sounds().back(), "check");
  ASSERT_TRUE(run.script({"open point", "wait 700", "tap @bBack", "wait 700", "expect screen points"}));
}

TEST(Point, WithoutAChosenTerminalTheHeaderNamesNothing) {
  TerminalRun run;
  // Nobody has logged in or chosen a terminal here, yet the screen has to open and show its label.
  ASSERT_TRUE(run.script({"open point", "wait 700", "expect screen point", R"(expect text "Локация:")"}));
}

TEST(Point, TheSimulatorTakesTheFixedTestCode) {
  RunSetup s;
  s.simulator = true;
  TerminalRun run(s);
  // No scan command is given: the button alone supplies the code from the settings and leads on to
  // the tariffs.
  ASSERT_TRUE(run.script({"open point", "wait 700", "tap @bScan", "wait 700", "expect screen options"}));
  EXPECT_EQ(run.app->terminal->scanId, run.app->settings.simulatorTestCode);
  // The camera view must not have been opened on the way.
  EXPECT_FALSE(run.rt->plugins.scanner().isShown());
}

TEST(Simulator, TheCameraButtonsGiveTheFixedTestCodeAsAnNfcRead) {
  RunSetup s;
  s.simulator = true;
  TerminalRun run(s);
  ASSERT_TRUE(run.loginDemo());
  ASSERT_TRUE(run.toOptions("Кафе «Ливента»", "Зал у окна"));
  ASSERT_TRUE(run.script({R"(tap "Проход по карте")", "wait 700", R"(tap "QR-код")", "wait 1000",
                          R"(expect notice "Заказ принят")"}));
  // Although the QR button was tapped, the code arrives in the nfs_code field, as a card held to
  // the reader would, and not in qr_code.
  EXPECT_EQ(run.requests("POST", "/process/visit").back().field("nfs_code"), run.app->settings.simulatorTestCode);
}

}  // namespace
}  // namespace app::e2e
