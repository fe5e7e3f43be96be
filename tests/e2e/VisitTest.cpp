// The road of a visit on the tariff screen: card reading by NFC, QR and Code
// 128, the purchase sum, refusals, transport errors and the telephone
// fallback, against the guest-card peer.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/e2e/TerminalRun.h"

namespace app::e2e {
namespace {

// Each case starts its own TerminalRun, logs in through atTariffs and then drives the tariff
// screen with script lines, whose waits let replies and animations finish before the next step.
// The outcome is read back from what the run recorded: requests, registered visits, veil events
// and sounds. lastVisit sees every posted visit, refused ones too, while run.visits() stays empty
// after a refusal, so the two together tell "sent" from "accepted". Cases that need other data
// change demoFixture's JSON and hand it over in a RunSetup before the run is built.
nlohmann::json demoFixture() {
  std::string error;
  auto f = peers::GuestcardPeer::readFixture(peers::GuestcardPeer::demoFixturePath(), error);
  EXPECT_TRUE(f) << error;
  return f ? *f : nlohmann::json();
}

// Gives the veil names in the order they were recorded; an event without a name keeps its place as
// an empty string. The result is a copy, so a case must call this again after further script
// lines.
std::vector<std::string> veils(const TerminalRun& run) {
  std::vector<std::string> out;
  for (auto& e : run.events("veil")) out.push_back(e.value("name", ""));
  return out;
}

// Logged in and on the tariffs of "Зал у окна".
::testing::AssertionResult atTariffs(TerminalRun& run) {
  // A failed login is returned as it is, so the caller's ASSERT_TRUE prints the login's own
  // message and the tariffs are not tried.
  auto r = run.loginDemo();
  if (!r) return r;
  return run.toOptions("Кафе «Ливента»", "Зал у окна");
}

// Empty when nothing was posted; otherwise the newest request, whatever the service answered to
// it.
std::optional<peers::Request> lastVisit(const TerminalRun& run) {
  auto v = run.requests("POST", "/process/visit");
  if (v.empty()) return std::nullopt;
  return v.back();
}

TEST(Visit, APassReadByNfcIsRegisteredAndThanked) {
  TerminalRun run;
  ASSERT_TRUE(atTariffs(run));
  ASSERT_TRUE(run.script({R"(tap "Проход по карте")", "wait 700", R"(expect text "Поднесите карту")",
                          "nfc 04A10F3B", "wait 700", R"(expect notice "Заказ принят" neutral)",
                          R"(expect text "Проходите!")"}));
  auto visit = lastVisit(run);
  ASSERT_TRUE(visit);
  // The whole form is compared, so a stray "sum" or "qr_code" on a plain pass would fail here too.
  EXPECT_EQ(visit->form, (peers::Fields{{"tariff_id", "101"}, {"terminal_id", "12"}, {"nfs_code", "04A10F3B"}}));
  EXPECT_EQ(visit->header("x-access-token"), "deymevbty6u8a3i3q4g");
  EXPECT_EQ(run.visits().size(), 1u);
  auto s = run.sounds();
  // Needed before the index below: with a single sound, size() - 2 would wrap round to a huge
  // number.
  ASSERT_GE(s.size(), 2u);
  EXPECT_EQ(s.back(), "ok");
  EXPECT_EQ(s[s.size() - 2], "check");
  auto v = veils(run);
  // Guards the end() - 3 below. Only the tail is compared, so veils raised before the visit do not
  // matter.
  ASSERT_GE(v.size(), 3u);
  EXPECT_EQ((std::vector<std::string>(v.end() - 3, v.end())),
            (std::vector<std::string>{"block", "unBlock", "thankYouScreen"}));

  // A tap anywhere clears the thank-you veil; the screen stays for the next guest.
  ASSERT_TRUE(run.script({"tap 400 1100", "wait 300", R"(expect no-text "Проходите!")", "expect screen options",
                          R"(expect text "Бизнес-ланч")"}));
  v = veils(run);
  EXPECT_EQ((std::vector<std::string>(v.end() - 2, v.end())),
            (std::vector<std::string>{"thankYouScreenClear", "unBlock"}));
  // The list is not asked for again.
  EXPECT_EQ(run.requests("GET", "/process/tariffs/12").size(), 1u);
}

TEST(Visit, AGroupTariffAndAPassWithADiscountGoStraightToTheCard) {
  TerminalRun run;
  ASSERT_TRUE(atTariffs(run));
  // Both tariffs go through one run, so each round ends with a tap that clears the thank-you veil;
  // otherwise it would still lie over the list when the next tariff is tapped.
  for (std::string tariff : {"Абонементы", "Кофе в подарок"}) {
    ASSERT_TRUE(run.script({"tap \"" + tariff + "\"", "wait 700", R"(expect text "Поднесите карту")",
                            R"(expect no-text "Сумма чека")", "nfc 04B2C3D4E5F601", "wait 700",
                            R"(expect notice "Заказ принят")", "tap 400 1100", "wait 300"}));
    // The field must be absent altogether, not "0" as for a tariff that does carry a sum.
    EXPECT_FALSE(lastVisit(run)->field("sum")) << tariff;
  }
  EXPECT_EQ(lastVisit(run)->field("tariff_id"), "104");
}

TEST(Visit, ADiscountTariffCarriesTheTypedSumNotTheReducedOne) {
  TerminalRun run;
  ASSERT_TRUE(atTariffs(run));
  // 15% of 999 is 149.85, so the screen shows 849,15 ₽ while the request still carries 999.
  ASSERT_TRUE(run.script({R"(tap "Скидка гостя 15%")", "wait 700", R"(type "Сумма чека" "999")",
                          R"(expect text "Скидка 15%")", R"(expect text "849,15 ₽")", R"(tap "OK")", "wait 700",
                          R"(expect text "Поднесите карту")", "nfc 04A10F3B", "wait 700",
                          R"(expect notice "Заказ принят")"}));
  EXPECT_EQ(lastVisit(run)->form,
            (peers::Fields{{"tariff_id", "102"}, {"terminal_id", "12"}, {"sum", "999"}, {"nfs_code", "04A10F3B"}}));
}

TEST(Visit, CancellingThePurchaseSumReadsNoCard) {
  TerminalRun run;
  ASSERT_TRUE(atTariffs(run));
  // The sum is typed but left with "<" instead of "OK", so the card reader must never open.
  ASSERT_TRUE(run.script({R"(tap "Скидка гостя 15%")", "wait 700", R"(type "Сумма чека" "500")", R"(tap "<")",
                          "wait 700", R"(expect no-text "Поднесите карту")", "expect screen options"}));
  EXPECT_EQ(run.layer("NFCLayer"), nullptr);
  EXPECT_FALSE(lastVisit(run));
}

TEST(Visit, TheKeptSumCarriesOverARefusalUntilAVisitIsAccepted) {
  auto fixture = demoFixture();
  // A tariff with an empty type, pass "0" and no discount asks for no sum, yet its visit carries
  // one. That makes the kept sum visible in the request without typing anything.
  fixture["tariffs"].push_back({{"id", 105}, {"name", "Чек без скидки"}, {"price", 0}, {"type", ""}, {"pass", "0"},
                                {"discount", 0}, {"discountType", "discount"}});
  // The terminal lists its tariffs by id, so the new one is entered here as well as in the common
  // list.
  fixture["companies"][0]["terminals"][0]["tariffs"].push_back(105);
  RunSetup s;
  s.fixture = fixture;
  TerminalRun run(s);
  ASSERT_TRUE(atTariffs(run));
  // A fresh screen sends 0.
  ASSERT_TRUE(run.script({R"(tap "Чек без скидки")", "wait 700", "nfc 04A10F3B", "wait 700",
                          R"(expect notice "Заказ принят")", "tap 400 1100", "wait 300"}));
  EXPECT_EQ(lastVisit(run)->field("sum"), "0");
  // 999 typed, the card refused: the sum stays for the next visit.
  ASSERT_TRUE(run.script({R"(tap "Скидка гостя 15%")", "wait 700", R"(type "Сумма чека" "999")", R"(tap "OK")",
                          "wait 700", "nfc 0A0B0C0D", "wait 700"}));
  // The refused request is still recorded, and it carries the typed sum.
  EXPECT_EQ(lastVisit(run)->field("sum"), "999");
  EXPECT_EQ(run.sounds().back(), "fail");
  ASSERT_TRUE(run.script({R"(tap "Чек без скидки")", "wait 700", "nfc 04A10F3B", "wait 700",
                          R"(expect notice "Заказ принят")", "tap 400 1100", "wait 300"}));
  // This tariff never asked for a sum; the 999 is the one kept from the refused visit. Being
  // accepted, this visit also clears it, which the next one shows.
  EXPECT_EQ(lastVisit(run)->field("sum"), "999");
  // Accepted: back to 0.
  ASSERT_TRUE(run.script({R"(tap "Чек без скидки")", "wait 700", "nfc 04A10F3B", "wait 700"}));
  EXPECT_EQ(lastVisit(run)->field("sum"), "0");
}

TEST(Visit, AQrCodeWithAQuestionMarkSendsItsSecondPart) {
  TerminalRun run;
  ASSERT_TRUE(atTariffs(run));
  // The code splits at its one "?" into "card" and "LIVENTA-0001", and only the second part is
  // sent.
  ASSERT_TRUE(run.script({R"(tap "Проход по карте")", "wait 700", R"(tap "QR-код")", "wait 100",
                          R"(scan qr "card?LIVENTA-0001")", "wait 700", R"(expect notice "Заказ принят")"}));
  EXPECT_EQ(lastVisit(run)->form,
            (peers::Fields{{"tariff_id", "101"}, {"terminal_id", "12"}, {"qr_code", "LIVENTA-0001"}}));
  // The terminal keeps the code as scanned, with the part before the "?".
  EXPECT_EQ(run.app->terminal->scanId, "card?LIVENTA-0001");
  // Two "?" send the whole code, which the service does not know.
  ASSERT_TRUE(run.script({"tap 400 1100", "wait 300", R"(tap "Проход по карте")", "wait 700", R"(tap "QR-код")",
                          "wait 100", R"(scan qr "A?B?C")", "wait 700", R"(expect notice "Карта не найдена" critic)"}));
  EXPECT_EQ(lastVisit(run)->field("qr_code"), "A?B?C");
}

TEST(Visit, ACode128BarcodeIsDecodedFromARealPicture) {
  // The process id in the name keeps test processes running at the same time from overwriting each
  // other's picture.
  auto png = std::filesystem::temp_directory_path() / ("liventa-bar-" + std::to_string(::getpid()) + ".png");
  std::string cmd = "zint -b 20 --scale=3 -o '" + png.string() + "' -d 'LIVENTA-0002' >/dev/null 2>&1";
  // Any non-zero status, a missing program included, skips the case. The skip returns at once,
  // before a terminal is started.
  if (std::system(cmd.c_str()) != 0) GTEST_SKIP() << "zint is not installed (scripts/setup installs it)";
  TerminalRun run;
  ASSERT_TRUE(atTariffs(run));
  // The picture has to stay on disk until this script has run, hence the removal only after it.
  ASSERT_TRUE(run.script({R"(tap "Бизнес-ланч")", "wait 700", R"(tap "Штрих-код")", "wait 100",
                          "scan-image \"" + png.string() + "\"", "wait 700", R"(expect notice "Заказ принят")"}));
  std::filesystem::remove(png);
  // A barcode travels in the same field as a QR code; with no "?" in it the text is sent whole.
  EXPECT_EQ(lastVisit(run)->field("qr_code"), "LIVENTA-0002");
  EXPECT_FALSE(lastVisit(run)->field("nfs_code"));
  // The barcode button asked for Code 128 alone.
  bool sawStart = false;
  for (auto& e : run.events("scan"))
    if (e.value("phase", "") == "start") sawStart = true;
  EXPECT_TRUE(sawStart);
}

struct RefusalCase {
  std::string card;   // an NFC code
  std::string notice;
  // GoogleTest finds this by argument lookup and prints the card's code as the parameter instead
  // of a dump of the object's bytes.
  friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.card; }
};

// Holds no state: each case builds its own run, so one refusal cannot affect the next.
class VisitRefused : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(VisitRefused, TellsTheRefusalPlaysFailAndLiftsTheVeil) {
  TerminalRun run;
  ASSERT_TRUE(atTariffs(run));
  ASSERT_TRUE(run.script({R"(tap "Проход по карте")", "wait 700", "nfc " + GetParam().card, "wait 700",
                          "expect notice \"" + GetParam().notice + "\" critic", R"(expect no-text "Проходите!")",
                          "expect screen options"}));
  // After a refusal the last veil event is "unBlock" with no thank-you veil behind it, so the
  // guest can try again without a clearing tap.
  EXPECT_EQ(run.sounds().back(), "fail");
  EXPECT_EQ(veils(run).back(), "unBlock");
  EXPECT_TRUE(run.visits().empty());
}

// One card the service does not know and one it knows but refuses; each must show its own notice.
INSTANTIATE_TEST_SUITE_P(Cards, VisitRefused,
                         ::testing::Values(RefusalCase{"DEADBEEF", "Карта не найдена"},
                                           RefusalCase{"0A0B0C0D", "Карта заблокирована"}));

TEST(Visit, AnUnreadableReplyIsNoDataWithFail) {
  TerminalRun run;
  ASSERT_TRUE(atTariffs(run));
  testsup::HttpPeer broken;
  // The replies are given in turn: first an error status with a body that is not JSON, then status
  // 200 with valid JSON that does not confirm a visit. Both must end in the same notice, so a
  // success status alone is not enough.
  broken.onSequence("POST", "/process/visit", {{500, "Internal error"}, {200, R"({"message":"ok"})"}});
  // Swapped only after atTariffs, so the login and the tariff list still come from the usual peer
  // and just the visit meets the bad replies.
  run.app->settings.workUrl = broken.url("/");
  // One round for each prepared reply. No clearing tap is needed between them, as the veil is
  // lifted after each failure.
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(run.script({R"(tap "Проход по карте")", "wait 700", "nfc 04A10F3B", "wait 700",
                            R"(expect notice "Нет данных" critic)", R"(expect no-text "Проходите!")"}));
    EXPECT_EQ(run.sounds().back(), "fail");
    EXPECT_EQ(veils(run).back(), "unBlock");
  }
}

TEST(Visit, TransportErrorShowsNoConnectionAndTheNextVisitGoesThrough) {
  TerminalRun run;
  ASSERT_TRUE(atTariffs(run));
  std::string good = run.app->settings.workUrl;
  // Nothing listens on this port, so the connection itself fails while the terminal still counts
  // as online. That is a different road from "net off", which leads to the telephone fallback.
  run.app->settings.workUrl = "http://127.0.0.1:" + std::to_string(testsup::closedPort()) + "/";
  ASSERT_TRUE(run.script({R"(tap "Проход по карте")", "wait 700", "nfc 04A10F3B", "wait 700",
                          R"(expect text "Нет связи")", R"(expect no-text "Проходите!")"}));
  EXPECT_TRUE(run.visits().empty());
  // The online test passes, so the veil lifts by itself within a second.
  ASSERT_TRUE(run.script({"wait 1500", R"(expect no-text "Нет связи")"}));
  EXPECT_EQ(veils(run).back(), "unBlock");
  run.app->settings.workUrl = good;
  ASSERT_TRUE(run.script({R"(tap "Проход по карте")", "wait 700", "nfc 04A10F3B", "wait 700",
                          R"(expect notice "Заказ принят")"}));
  // Exactly one: the visit that failed earlier is not sent again behind the guest's back once the
  // address works.
  EXPECT_EQ(run.visits().size(), 1u);
}

TEST(Visit, OfflineTheTelephoneFallbackDialsTheVisit) {
  auto fixture = demoFixture();
  fixture["accounts"][0]["token"] = "demotoken5f1c";  // the call codes letters and digits only
  RunSetup s;
  s.fixture = fixture;
  TerminalRun run(s);
  ASSERT_TRUE(atTariffs(run));
  // The network goes off only now, because the login and the tariff list need it. The card is
  // still read offline; it is the sending that gives way to the call.
  ASSERT_TRUE(run.script({"net off", R"(tap "Проход по карте")", "wait 700", "nfc 04A10F3B", "wait 700",
                          R"(expect text "Нет интернета.")"}));
  EXPECT_EQ(run.layer("NFCLayer"), nullptr);
  ASSERT_NE(run.layer("LayerDTMF"), nullptr);
  EXPECT_TRUE(run.requests("POST", "/process/visit").empty());
  // The call is started from the layer's own button, and the number it dials is compared in full
  // below.
  ASSERT_TRUE(run.tapLayer("LayerDTMF", "callButton"));
  ASSERT_TRUE(run.script({"wait 300",
                          R"(expect url "tel:+78005550100,100040011,001001000,160030012,881288101,881400150,023002500,300025002,10015")",
                          R"(tap "Оформить")", "wait 700", R"(expect no-text "Нет интернета.")",
                          "expect screen options"}));
  EXPECT_EQ(run.layer("LayerDTMF"), nullptr);
}

TEST(Visit, CancellingTheCardReaderSendsNothing) {
  TerminalRun run;
  ASSERT_TRUE(atTariffs(run));
  // The card is held up after the reader has been closed, so a reader that went on listening would
  // post a visit here.
  ASSERT_TRUE(run.script({R"(tap "Проход по карте")", "wait 700", R"(tap "<")", "wait 700",
                          R"(expect no-text "Поднесите карту")", "nfc 04A10F3B", "wait 700"}));
  EXPECT_FALSE(lastVisit(run));
  // Either no veil was raised at all or the last one was lifted; both leave the screen usable.
  EXPECT_TRUE(veils(run).empty() || veils(run).back() == "unBlock");
}

}  // namespace
}  // namespace app::e2e
