#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "model/leisure/Kibla.h"
#include "model/leisure/SoundPlayer.h"
#include "tests/view/ui/layer/LayerRun.h"
#include "tests/support/LayoutShot.h"
#include "view/screens/leisure/Kibla.h"
#include "view/ui/panel/SoundBar.h"
#include "view/ui/text/Text.h"

namespace app::layertest {
namespace {

// The fixture scene: the compass turned to the direction of the last
// location, and below it a sound bar fed by a sound player.
struct CompassRun : LayerRun {
  CompassRun() {
    kibla = &rt->stage.sceneLayer().insert(std::make_unique<Kibla>(*app, 500, 20), "kibla");
    kibla->x = 150;
    kibla->y = 200;
    bar = &rt->stage.sceneLayer().insert(std::make_unique<SoundBar>(*app, 500, 40), "soundBar");
    bar->x = 110;
    bar->y = 900;
    eng::Weak<SoundBar> fed(bar);
    sound = std::make_unique<leisure::Sound>(
        *app, "gong.wav",
        [fed](int percent) {
          if (auto* b = fed.get()) b->setValue(percent);
        },
        [this] { ++soundsDone; });
    location = rt->plugins.sensors().onLocation(
        [this](const eng::LocationEvent& e) {
          if (e.isError()) return;
          if (auto d = leisure::kiblaDirection(e.latitude, e.longitude)) kibla->setAngle(d->bearing, d->km);
        },
        app->lifeToken());
  }
  ~CompassRun() { location.cancel(); }
  // Steps frame by frame, recording the dial's rotation after each.
  std::vector<double> frames(int n) {
    std::vector<double> out;
    for (int i = 0; i < n; ++i) {
      rt->step(eng::Runtime::kFrameMs);
      out.push_back(kibla->dialRotation());
    }
    return out;
  }
  std::string text() const { return static_cast<Text*>(kibla->find("grad"))->txt; }
  double barWidth() const { return bar->progress().width(); }
  Kibla* kibla = nullptr;
  SoundBar* bar = nullptr;
  std::unique_ptr<leisure::Sound> sound;
  int soundsDone = 0;
  eng::Handle location;
};

TEST(KiblaCompass, SetAngleShowsTheAngleAndTheDistanceOnTheirLines) {
  CompassRun run;
  run.kibla->setAngle(45, 1200);
  EXPECT_EQ(run.text(), "45°\n1200 км");
  auto* dial = dynamic_cast<eng::Group*>(run.kibla->find("kiblaG"));
  ASSERT_NE(dial, nullptr);
  EXPECT_DOUBLE_EQ(dial->find("kiblaPointG")->rotation, 45);
  run.kibla->setAngle(45);
  EXPECT_EQ(run.text(), "45°");
  run.line("location 55.7558 37.6173");
  run.run(100);
  EXPECT_EQ(run.text(), "176°\n" + std::to_string(leisure::kiblaDirection(55.7558, 37.6173)->km) + " км");
}

TEST(KiblaCompass, FromThreeHundredFiftyToTenTurnsTwentyTheShortWay) {
  CompassRun run;
  run.line("heading 350");
  auto settle = run.frames(200);
  const double start = settle.back();
  EXPECT_NEAR(std::remainder(start + 350, 360), 0, 0.01);
  EXPECT_NEAR(start, 10, 0.01) << "the short way from 0 to -350 is +10";
  run.line("heading 10");
  auto way = run.frames(200);
  double prev = start;
  for (double r : way) {
    EXPECT_LE(r, prev + 1e-9) << "never back the other way";
    prev = r;
  }
  EXPECT_NEAR(start - way.back(), 20, 0.01);
}

TEST(KiblaCompass, ThreeFullTurnsAndBackNeverGoTheLongWay) {
  CompassRun run;
  double last = run.kibla->dialRotation();
  auto turn = [&](int step) {
    for (int i = 1; i <= 36; ++i) {
      const int heading = ((step * i) % 360 + 360) % 360;
      run.line("heading " + std::to_string(heading));
      for (double r : run.frames(30)) {
        // Each step is 30° (plus what is left of the one before); the long way
        // round would move a tenth of 330° in one frame.
        EXPECT_LE(std::abs(r - last), 6) << "heading " << heading;
        EXPECT_TRUE(step > 0 ? r <= last + 1e-9 : r >= last - 1e-9) << "heading " << heading;
        last = r;
      }
    }
  };
  turn(30);  // three clockwise turns: the dial goes round three times the other way
  EXPECT_NEAR(last, -1080, 2);
  turn(-30);  // and back
  EXPECT_NEAR(last, 0, 2);
}

TEST(KiblaCompass, RemovedItListensNoMore) {
  CompassRun run;
  run.line("heading 90");
  run.frames(5);
  auto* k = run.kibla;
  eng::Weak<eng::DisplayObject> alive(k);
  k->removeSelf();
  run.kibla = nullptr;
  run.location.cancel();
  run.line("heading 180");
  run.run(1000);
  EXPECT_FALSE(alive);
  k = nullptr;

  CompassRun again;
  again.kibla->destroy();
  again.line("heading 90");
  again.frames(10);
  EXPECT_DOUBLE_EQ(again.kibla->dialRotation(), 0);
}

TEST(SoundBarScene, TheBarFollowsThePlayAndStaysWhenItEnds) {
  CompassRun run;
  run.bar->setValue(0, true);
  run.sound->play(2);  // the gong is 2.6 s: 5.2 s in all
  std::vector<double> widths;
  run.run(400);  // each tick's bar moves over 300 ms
  for (int i = 0; i < 7; ++i) {
    run.run(1000);
    widths.push_back(run.barWidth());
  }
  EXPECT_EQ(run.soundsDone, 1);
  EXPECT_FALSE(run.sound->isPlaying());
  EXPECT_GT(widths[0], 0);
  for (size_t i = 1; i < widths.size(); ++i) EXPECT_GE(widths[i], widths[i - 1]);
  // The ticks at 4 s and 5 s of 5.2: 76 and 96 per cent of the inner width (500 less 12).
  EXPECT_NEAR(widths[3], 488 * 0.76, 0.5);
  EXPECT_NEAR(widths[4], 488 * 0.96, 0.5);
  EXPECT_LE(widths.back(), 488);
  const double last = widths.back();
  run.run(3000);
  EXPECT_DOUBLE_EQ(run.barWidth(), last) << "no tick after the end";
}

TEST(SoundBarScene, TheBarRemovedWhilePlayingIsFedNoMore) {
  CompassRun run;
  run.sound->play(3);
  run.run(1500);
  eng::Weak<eng::DisplayObject> alive(run.bar);
  run.bar->removeSelf();
  run.bar = nullptr;
  run.run(10000);
  EXPECT_FALSE(alive);
  EXPECT_EQ(run.soundsDone, 1);
  // And the player destroyed while playing: nothing of it runs on.
  run.sound->play(1);
  run.run(500);
  run.sound.reset();
  run.run(5000);
  EXPECT_EQ(run.soundsDone, 1);
}

TEST(KiblaCompass, Shot) {
  CompassRun run;
  run.sound->play(1);
  run.run(1300);
  run.line("location 55.7963 49.1088");
  run.line("heading 40");
  run.frames(60);
  const auto dir = std::filesystem::path(LIVENTA_BINARY_DIR) / "shots" / "leisure";
  std::filesystem::create_directories(dir);
  ASSERT_TRUE(run.rt->writeShot(dir / "kibla.png"));
  EXPECT_TRUE(testsup::layoutClean(*run.rt, "kibla"));
  EXPECT_GT(std::filesystem::file_size(dir / "kibla.png"), 1000u);
}

}  // namespace
}  // namespace app::layertest
