#include "view/screens/leisure/Kibla.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "model/leisure/Kibla.h"
#include "tests/view/ui/layer/LayerRun.h"
#include "view/ui/text/Text.h"

namespace app::layertest {
namespace {

// The fixture scene: the compass turned to the direction of the last location.
struct CompassRun : LayerRun {
  CompassRun() {
    kibla = &rt->stage.sceneLayer().insert(std::make_unique<Kibla>(*app, 500, 20), "kibla");
    kibla->x = 150;
    kibla->y = 200;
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
  Kibla* kibla = nullptr;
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
  turn(30);   // three clockwise turns: the dial goes round three times the other way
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

TEST(KiblaCompass, Shot) {
  CompassRun run;
  run.line("location 55.7963 49.1088");
  run.line("heading 40");
  run.frames(60);
  const auto dir = std::filesystem::path(LIVENTA_BINARY_DIR) / "shots" / "leisure";
  std::filesystem::create_directories(dir);
  ASSERT_TRUE(run.rt->writeShot(dir / "kibla.png"));
  EXPECT_GT(std::filesystem::file_size(dir / "kibla.png"), 1000u);
}

}  // namespace
}  // namespace app::layertest
