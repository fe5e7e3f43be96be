/*
 * Feeds codes to the scanner through the plugin commands and checks what reaches the callback
 * given to show(). SetUp collects the commands in a map so that a test can call them by name, and
 * reports pile up in got. A show has to come before a scan command, and its first report ends it.
 * Tests that need an outside picture tool skip when it can't be used.
 */
#include "engine/plugins/CodeScanner.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>

#include "engine/core/Trace.h"
#include "engine/plugins/Plugins.h"

using namespace eng;

namespace {

// Asks the shell to look the tool up and reads the exit status, so the tool itself isn't started.
bool have(const char* tool) { return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0; }

struct CodeScannerTest : ::testing::Test {
  ManualClock clock;
  Timers timers{clock};
  Trace trace;
  Plugins plugins{trace, timers, clock, false};
  std::map<std::string, CommandFn> cmd;
  // The process id keeps test programs running side by side out of each other's folder. Tests in
  // one process share the name and rely on TearDown to empty it.
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("scan-" + std::to_string(::getpid()));
  std::vector<ScanResult> got;

  void SetUp() override {
    std::filesystem::create_directories(dir);
    registerPluginCommands(plugins, [this](std::string n, CommandFn f) { cmd[n] = std::move(f); });
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  void show(bool code128Only) {
    plugins.scanner().show({"Сканировать", code128Only}, [this](const ScanResult& r) { got.push_back(r); });
  }
  // Pictures made by independent tools, so the decoder is checked against real codes.
  std::filesystem::path qr(const std::string& text) {
    auto p = dir / "qr.png";
    // The text goes between single quotes, so it must not contain one. A failed run is answered
    // with an empty path.
    std::string c = "qrencode -s 6 -o '" + p.string() + "' '" + text + "'";
    return std::system(c.c_str()) == 0 ? p : std::filesystem::path();
  }
  std::filesystem::path code128(const std::string& text) {
    auto p = dir / "bar.png";
    std::string c = "zint -b 20 --scale=2 -o '" + p.string() + "' -d '" + text + "' >/dev/null";
    return std::system(c.c_str()) == 0 ? p : std::filesystem::path();
  }
};

TEST_F(CodeScannerTest, RealQrAndCode128PicturesDecodeToTheirTexts) {
  if (!have("qrencode") || !have("zint")) GTEST_SKIP() << "qrencode or zint missing";
  const std::string card = "5f2b9c0e7d4a41b8a3e6c1d09f8b7a62";
  auto q = decodeImageFile(qr(card), false);
  ASSERT_TRUE(q.ok()) << q.error();
  ASSERT_EQ(q.value().size(), 1u);
  EXPECT_EQ(q.value()[0].text, card);
  EXPECT_EQ(q.value()[0].kind, "qr");

  show(true);
  ASSERT_TRUE(cmd["scan-image"]({code128("LIV-0042-7731").string()}).ok());
  ASSERT_EQ(got.size(), 1u);
  EXPECT_FALSE(got[0].isError);
  EXPECT_EQ(got[0].text, "LIV-0042-7731");
  EXPECT_EQ(got[0].kind, "bar");
  auto ev = trace.eventsOf("scan");
  ASSERT_GE(ev.size(), 2u);
  EXPECT_EQ(ev[0]["phase"], "start");
  EXPECT_EQ(ev[1]["phase"], "read");
  EXPECT_EQ(ev[1]["code"], "LIV-0042-7731");
}

TEST_F(CodeScannerTest, TheCode128FilterIgnoresQrCodes) {
  if (!have("qrencode")) GTEST_SKIP() << "qrencode missing";
  auto picture = qr("hello");
  EXPECT_TRUE(decodeImageFile(picture, true).value().empty());
  show(true);
  ASSERT_TRUE(cmd["scan-image"]({picture.string()}).ok());
  // A code of the wrong kind is no error: both commands succeed, nothing is reported, and the show
  // stays open for the barcode below.
  ASSERT_TRUE(cmd["scan qr"]({"hello"}).ok());
  EXPECT_TRUE(got.empty());  // still waiting for a barcode
  ASSERT_TRUE(cmd["scan bar"]({"123"}).ok());
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].text, "123");
}

TEST_F(CodeScannerTest, OneReportPerShowAndCancelIsAnError) {
  EXPECT_FALSE(cmd["scan qr"]({"x"}).ok());  // not shown
  show(false);
  ASSERT_TRUE(cmd["scan qr"]({"Привет"}).ok());
  // The report above closed the show, so the same command fails until show() is called again.
  EXPECT_FALSE(cmd["scan qr"]({"again"}).ok());
  show(false);
  ASSERT_TRUE(cmd["scan-cancel"]({}).ok());
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].text, "Привет");
  EXPECT_TRUE(got[1].isError);
  EXPECT_FALSE(cmd["scan-image"]({(dir / "none.png").string()}).ok());
}

TEST_F(CodeScannerTest, APictureWithoutACodeLeavesTheScannerWaiting) {
  auto p = dir / "blank.png";
  if (std::system(("convert -size 64x64 xc:white '" + p.string() + "'").c_str()) != 0) GTEST_SKIP();
  show(false);
  // A readable picture without a code makes the command succeed, unlike a missing file, and
  // doesn't use up the show.
  ASSERT_TRUE(cmd["scan-image"]({p.string()}).ok());
  EXPECT_TRUE(got.empty());
  EXPECT_TRUE(plugins.scanner().isShown());
}

}  // namespace
