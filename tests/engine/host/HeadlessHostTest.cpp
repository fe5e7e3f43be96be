/*
 * Runs scripts that take screenshots and judges the resulting files by decoding them again. Size,
 * number of colours and a comparison of two pictures show that something was drawn and that a tap
 * changed it. Relative shot names go under the configured folder, while absolute ones are used as
 * they are.
 */
#include "engine/host/HeadlessHost.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/render/ImageDecoder.h"
#include "tests/engine/host/HostFixture.h"

using hosttest::HostRun;

namespace {

// Distinct colours of a decoded picture: a blank or failed render has one.
size_t distinctColours(const eng::Bitmap& b) {
  std::set<uint32_t> c(b.pixels.begin(), b.pixels.end());
  return c.size();
}

TEST(HeadlessHost, ScriptTapsTheFixtureButtonAndWritesShots) {
  testsup::TempSandbox shots("liventa-shots");
  // Relative shots stay in the build tree for a look by eye.
  const std::filesystem::path kept = std::filesystem::path(LIVENTA_BINARY_DIR) / "test-shots" / "host";
  // Pictures from an earlier run are deleted first, otherwise they could satisfy the checks below
  // when no new ones were written.
  std::filesystem::remove_all(kept);
  eng::Options o;
  o.shots = kept;
  HostRun run(o);
  ASSERT_EQ(run.script("# the fixture screen\n"
                       "open fixture\n"
                       "shot before.png\n"
                       "tap \"Нажми\"\n"
                       "wait 100\n"
                       "expect text \"Готово\"\n"
                       "shot after.png\n"
                       "shot " + (shots.path() / "abs.png").string() + "\n"),
            0)
      << run.err.str();
  for (auto p : {kept / "before.png", kept / "after.png", shots.path() / "abs.png"}) {
    auto bmp = eng::ImageDecoder::decode(p);
    ASSERT_TRUE(bmp.ok()) << p << ": " << bmp.error();
    EXPECT_EQ(bmp.value()->width, 720);
    EXPECT_EQ(bmp.value()->height, 1280);
    // The background, the button face, its white label and the status text give at least four
    // colours when everything is drawn.
    EXPECT_GE(distinctColours(*bmp.value()), 4u) << p << " looks blank";
  }
  // The tap changed what is drawn.
  auto a = eng::ImageDecoder::decode(kept / "before.png");
  auto b = eng::ImageDecoder::decode(kept / "after.png");
  EXPECT_NE(a.value()->pixels, b.value()->pixels);
}

TEST(HeadlessHost, AShotThatCannotBeWrittenFailsTheLine) {
  HostRun run;
  EXPECT_EQ(run.script("open fixture\nshot /proc/no/such/dir/x.png\n"), 1);
  // Searching backwards from position 0 tests for a prefix, which leaves the wording of the reason
  // open.
  EXPECT_EQ(run.err.str().rfind("FAIL line 2: shot /proc/no/such/dir/x.png: ", 0), 0u) << run.err.str();
}

}  // namespace
