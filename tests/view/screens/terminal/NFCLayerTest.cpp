/*
 * Opens the card-reading layer on a fresh headless run and drives it with harness lines: tags, tag
 * errors, button taps and camera answers. The fixture collects the (code, type) pairs that the
 * layer hands to its callback, and the tests compare them with the sounds, notices and layer
 * events kept in the run's trace. A report comes after the closing fade, so the clock has to be
 * run on before a read is looked for. The tests also cover the silent ends: a cancel, "<", a
 * second close and a layer destroyed early.
 */
#include "view/screens/terminal/NFCLayer.h"

#include <gtest/gtest.h>

#include "tests/view/screens/terminal/CardLayerRun.h"

namespace app {
namespace {

using cardtest::CardLayerRun;
using Reads = std::vector<std::pair<std::string, std::string>>;

struct NFCLayerFixture {
  explicit NFCLayerFixture(cardtest::Setup s = {}) : run(s) {
    // The callback writes to reads through this, so a fixture has to stay where it was built while
    // its layer is open.
    layer = &openLayer<NFCLayer>(*run.app, [this](const std::string& code, const std::string& type) {
      reads.emplace_back(code, type);
    });
    run.run(600);  // faded in
  }
  CardLayerRun run;
  // Weak, because the layer goes away by itself after closing; tested as a bool it tells whether
  // the layer still exists.
  eng::Weak<NFCLayer> layer;
  Reads reads;
};

TEST(NFCLayer, ATagIsReportedOnceAfterTheFadeOut) {
  NFCLayerFixture f;
  EXPECT_TRUE(f.run.shows("Поднесите карту\nдля считывания кода"));
  EXPECT_TRUE(f.run.app->nfc->hasConsumer());
  f.run.line("nfc 04A10F3B");
  f.run.line("nfc 11223344");  // a second tag in a row
  f.run.run(100);
  EXPECT_TRUE(f.reads.empty());  // still fading out
  // The reader has lost its consumer while the report is still held back by the fade, so the
  // second tag finds nobody waiting.
  EXPECT_FALSE(f.run.app->nfc->hasConsumer());
  f.run.run(500);
  EXPECT_EQ(f.reads, (Reads{{"04A10F3B", "nfc"}}));
  EXPECT_FALSE(f.layer);
  // The reader's "check" and the layer's own.
  EXPECT_EQ(f.run.sounds(), (std::vector<std::string>{"check", "check"}));
  EXPECT_EQ(f.run.layers(), (std::vector<std::string>{"NFCLayer:open", "NFCLayer:close"}));
}

TEST(NFCLayer, ABadReadKeepsWaiting) {
  NFCLayerFixture f;
  f.run.line("nfc-error \"tag lost\"");
  f.run.run(100);
  EXPECT_EQ(f.run.sounds(), std::vector<std::string>{"fail"});
  EXPECT_EQ(f.run.notices(), std::vector<std::string>{"critic|Сбой сканирования"});
  // An error is no read: the layer has to outlive it and take the next tag, which is then reported
  // as usual.
  ASSERT_TRUE(f.layer);
  f.run.line("nfc 040AFF");
  f.run.run(600);
  EXPECT_EQ(f.reads, (Reads{{"040AFF", "nfc"}}));
}

TEST(NFCLayer, TheCameraReadsTheTypeOfItsButton) {
  // One row per camera button: the button to tap, the harness line that plays the camera's answer,
  // then the scanner title, the code128Only flag and the report expected. The reported type
  // follows the button.
  struct Case {
    const char* button;
    const char* answer;
    const char* topBar;
    bool code128Only;
    Reads reads;
  };
  const std::vector<Case> cases = {
      {"QR-код", "scan qr \"card?LIVENTA-0001\"", "Сканировать QR-код", false, {{"card?LIVENTA-0001", "qr"}}},
      {"Штрих-код", "scan bar \"LIVENTA-0002\"", "Сканировать Штрих-код", true, {{"LIVENTA-0002", "bar"}}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.button);
    NFCLayerFixture f;
    f.run.line(std::string("tap \"") + c.button + "\"");
    f.run.run(50);
    auto& scanner = f.run.rt->plugins.scanner();
    ASSERT_TRUE(scanner.isShown());
    EXPECT_EQ(scanner.options().topBarText, c.topBar);
    EXPECT_EQ(scanner.options().code128Only, c.code128Only);
    f.run.line(c.answer);
    f.run.run(600);
    EXPECT_EQ(f.reads, c.reads);
    // A camera read also leaves its code in the terminal's scanId.
    EXPECT_EQ(f.run.app->terminal->scanId, c.reads[0].first);
    EXPECT_FALSE(f.run.app->nfc->hasConsumer());  // the layer's closing stopped the reader
    // One "check" here against two for a tag, since a camera read does not pass through the
    // reader, which adds its own.
    EXPECT_EQ(f.run.sounds(), std::vector<std::string>{"check"});
  }
}

TEST(NFCLayer, RealPicturesOfTheCard) {
  if (!cardtest::have("qrencode") || !cardtest::have("zint")) GTEST_SKIP() << "qrencode or zint missing";
  for (auto [button, kind, text] : {std::tuple{"QR-код", "qr", "card?LIVENTA-0001"},
                                    std::tuple{"Штрих-код", "bar", "LIVENTA-0002"}}) {
    SCOPED_TRACE(kind);
    NFCLayerFixture f;
    // codePicture answers an empty path when the tool fails, so the check below stops the test
    // before a scan of nothing. kind both picks the tool and is the type expected in the report.
    auto picture = cardtest::codePicture(f.run.sandbox.path(), kind, text);
    ASSERT_FALSE(picture.empty());
    f.run.line(std::string("tap \"") + button + "\"");
    f.run.run(50);
    f.run.line("scan-image " + picture.string());
    f.run.run(600);
    EXPECT_EQ(f.reads, (Reads{{text, kind}}));
  }
}

TEST(NFCLayer, ACancelledCameraLeavesTheLayerOpenAndLessThanClosesSilently) {
  NFCLayerFixture f;
  f.run.line("tap \"QR-код\"");
  f.run.run(50);
  f.run.line("scan-cancel");
  f.run.run(600);
  ASSERT_TRUE(f.layer);
  // Cancelling the camera leaves the reader listening, so a tag could still be read.
  EXPECT_TRUE(f.run.app->nfc->hasConsumer());
  f.run.line("tap \"<\"");
  f.run.run(600);
  EXPECT_FALSE(f.layer);
  EXPECT_TRUE(f.reads.empty());
  EXPECT_FALSE(f.run.app->nfc->hasConsumer());
  f.run.line("nfc 04A10F3B");  // no layer: ignored without a sound
  f.run.run(100);
  EXPECT_TRUE(f.run.sounds().empty());
}

TEST(NFCLayer, NothingReactsOnceClosingHasBegun) {
  NFCLayerFixture f;
  f.layer->remove();
  // A second close during the fade must not start another one; the single "NFCLayer:close" at the
  // end shows it.
  f.layer->remove();
  f.run.run(100);
  f.run.line("nfc 04A10F3B");
  f.run.line("tap \"QR-код\"");
  f.run.run(600);
  EXPECT_TRUE(f.reads.empty());
  EXPECT_FALSE(f.run.rt->plugins.scanner().isShown());
  EXPECT_TRUE(f.run.sounds().empty());
  EXPECT_EQ(f.run.layers(), (std::vector<std::string>{"NFCLayer:open", "NFCLayer:close"}));
}

TEST(NFCLayer, ATagWhileTheCameraIsUpClosesTheCameraToo) {
  NFCLayerFixture f;
  f.run.line("tap \"QR-код\"");
  f.run.run(50);
  f.run.line("nfc 04A10F3B");
  f.run.run(50);
  // Nobody answered or cancelled the camera: the tag's read took it down.
  EXPECT_FALSE(f.run.rt->plugins.scanner().isShown());
  f.run.run(600);
  EXPECT_EQ(f.reads, (Reads{{"04A10F3B", "nfc"}}));
}

TEST(NFCLayer, TheSimulatorTakesTheFixedTestCode) {
  NFCLayerFixture f({.simulator = true});
  f.run.line("tap \"Штрих-код\"");
  f.run.run(600);
  const std::string code = f.run.app->settings.simulatorTestCode;
  // On a simulator the button gives the code from the settings without opening the camera, and the
  // type is "nfc" although the bar code button was tapped.
  EXPECT_EQ(f.reads, (Reads{{code, "nfc"}}));
  EXPECT_EQ(f.run.app->terminal->scanId, code);
  EXPECT_FALSE(f.run.rt->plugins.scanner().isShown());
  EXPECT_EQ(f.run.sounds(), std::vector<std::string>{"check"});
}

TEST(NFCLayer, OnIosTheSameButtonsAndNoNfc) {
  NFCLayerFixture f({.platform = "ios"});
  // There is no reader object on this platform, so hasConsumer() must not be called through the
  // pointer here.
  EXPECT_FALSE(f.run.app->nfc);
  for (const char* t : {"<", "Штрих-код", "QR-код"}) EXPECT_TRUE(f.run.shows(t)) << t;
  f.run.line("tap \"<\"");
  f.run.run(600);
  EXPECT_TRUE(f.run.rt->trace.eventsOf("nfc").empty());
}

TEST(NFCLayer, DestroyedWhileTheCameraIsUpNothingRuns) {
  NFCLayerFixture f;
  f.run.line("tap \"QR-код\"");
  f.run.run(50);
  // Takes the layer away at once, without the fade of remove(), while the camera is still waiting;
  // the answer that comes later must reach no callback.
  f.layer->removeSelf();
  eng::flushRemoved();
  f.run.line("scan qr \"LIVENTA-0001\"");
  f.run.run(600);
  EXPECT_TRUE(f.reads.empty());
  EXPECT_TRUE(f.run.sounds().empty());
}

TEST(NFCLayer, Shot) {
  NFCLayerFixture f;
  f.run.shot("NFCLayer.png");
}

}  // namespace
}  // namespace app
