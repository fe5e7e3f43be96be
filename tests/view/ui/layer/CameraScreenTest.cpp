/*
 * Plays the camera's part through script lines (a photo, a cancel or no camera at all) and checks
 * what CameraScreen saves and answers. The caller gets its answer only after the closing fade, so
 * the clock is stopped once before the end of the fade and once after it. Destroying the screen
 * while the camera is open must leave neither a file nor an answer.
 */
#include "view/ui/layer/CameraScreen.h"

#include <gtest/gtest.h>

#include "engine/display/Picture.h"
#include "tests/view/ui/layer/LayerRun.h"

namespace app::layertest {
namespace {

const std::string kPhoto = std::string(LIVENTA_SOURCE_DIR) + "/tests/view/ui/fixtures/wide200x100.png";

// Records the callback's result as text: the quoted file name for a saved photo, or "none" when
// the optional is empty. No entry at all means that the callback was not called.
void openCamera(LayerRun& r, const std::string& base = "pic") {
  openLayer<CameraScreen>(*r.app, base, [&r](const std::optional<std::string>& f) {
    if (f)
      r.report(Value(*f));
    else
      r.report();
  });
}

std::string head(const std::filesystem::path& p, size_t n) {
  std::ifstream in(p, std::ios::binary);
  std::string s(n, '\0');
  in.read(s.data(), static_cast<std::streamsize>(n));
  return s;
}

TEST(CameraScreen, SavesASquareJpegOfTheSnapAndAnswersItsName) {
  // An empty base falls back to "pic", so the third round expects pic.jpg just as the first does.
  for (const char* base : {"pic", "good7", ""}) {
    SCOPED_TRACE(base);
    LayerRun run;
    run.fixture([base](LayerRun& r) { openCamera(r, base); });
    run.line("open fixture");
    EXPECT_EQ(run.events("photo", "phase"), std::vector<std::string>{"start"});
    run.line("photo " + kPhoto);
    // No answer at 450 ms and one at 550 ms puts the end of the fade between the two.
    run.run(450);
    EXPECT_TRUE(run.answers.empty());
    run.run(100);
    const std::string want = std::string(*base ? base : "pic") + ".jpg";
    EXPECT_EQ(run.answers, std::vector<std::string>{"\"" + want + "\""});
    EXPECT_FALSE(run.overlayHas("CameraScreen"));
    const auto file = run.rt->fs.path(want, eng::Dir::Documents);
    // A JPEG file starts with the bytes FF D8 FF, so this proves that the PNG snap was re-encoded
    // and not merely renamed. The 200 by 100 picture must come out as 100 by 100, its shorter
    // side.
    EXPECT_EQ(head(file, 3), std::string("\xFF\xD8\xFF"));
    auto bmp = eng::BitmapLoader::loadFile(file);
    ASSERT_NE(bmp, nullptr);
    EXPECT_EQ(bmp->width, 100);
    EXPECT_EQ(bmp->height, 100);
  }
}

TEST(CameraScreen, CancelAnswersNothingAfterTheFade) {
  LayerRun run;
  run.fixture([](LayerRun& r) { openCamera(r); });
  run.line("open fixture");
  run.line("photo-cancel");
  run.run(450);
  EXPECT_TRUE(run.answers.empty());
  run.run(100);
  EXPECT_EQ(run.answers, std::vector<std::string>{"none"});
  EXPECT_FALSE(std::filesystem::exists(run.rt->fs.path("pic.jpg", eng::Dir::Documents)));
}

TEST(CameraScreen, WithoutACameraAlertsAndGoesWithoutACall) {
  LayerRun run;
  run.line("camera-unavailable");
  run.fixture([](LayerRun& r) { openCamera(r); });
  run.line("open fixture");
  auto* alert = run.rt->native.alerts().top();
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->title, "Внимание!");
  EXPECT_EQ(alert->message, "Camera not found.");
  EXPECT_TRUE(run.events("photo", "phase").empty());
  run.run(2000);
  EXPECT_TRUE(run.overlayHas("CameraScreen"));
  // The layer stays for as long as the alert is open; the fade starts with the answer to the
  // alert. Unlike a cancel, this way out never calls the callback.
  run.line("alert 1");
  run.run(450);
  EXPECT_TRUE(run.overlayHas("CameraScreen"));
  run.run(100);
  EXPECT_FALSE(run.overlayHas("CameraScreen"));
  EXPECT_TRUE(run.answers.empty());
  // The camera can come back.
  run.line("camera-available");
  openCamera(run);
  EXPECT_EQ(run.events("photo", "phase"), std::vector<std::string>{"start"});
}

TEST(CameraScreen, DestroyedWhileTheCameraWaitsNothingRuns) {
  LayerRun run;
  openCamera(run);
  run.overlay().clear();
  // Completes the removal before the photo arrives, so the late result meets a screen that no
  // longer exists.
  eng::flushRemoved();
  run.line("photo " + kPhoto);
  run.run(1000);
  EXPECT_TRUE(run.answers.empty());
  EXPECT_FALSE(std::filesystem::exists(run.rt->fs.path("pic.jpg", eng::Dir::Documents)));
}

}  // namespace
}  // namespace app::layertest
