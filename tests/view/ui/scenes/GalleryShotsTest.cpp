// The panels, buttons and small containers on fixture screens, shot to
// <build>/shots/panels/ for a look; each shot must not be blank.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/display/Picture.h"
#include "tests/view/ui/layer/LayerRun.h"
#include "view/ui/Shortcuts.h"
#include "view/ui/button/ImgButton.h"
#include "view/ui/button/Switch.h"
#include "view/ui/cont/FormField.h"
#include "view/ui/cont/Header.h"
#include "view/ui/cont/Img.h"
#include "view/ui/panel/Dots.h"
#include "view/ui/panel/HeaderSplit.h"
#include "view/ui/panel/Matrix.h"
#include "view/ui/panel/SideButtons.h"
#include "view/ui/panel/Table.h"

namespace app::layertest {
namespace {

std::filesystem::path shotDir() {
  auto d = std::filesystem::path(LIVENTA_BINARY_DIR) / "shots" / "panels";
  std::filesystem::create_directories(d);
  return d;
}

template <class T>
T& at(eng::Group& g, std::unique_ptr<T> c, double x, double y) {
  c->x = x;
  c->y = y;
  return g.insert(std::move(c));
}

// Writes the shot and checks it holds more than the white background.
void shoot(LayerRun& run, const std::string& name, double inkedShare = 0.05) {
  const auto file = shotDir() / (name + ".png");
  auto r = run.rt->writeShot(file);
  ASSERT_TRUE(r) << (r ? "" : r.error());
  auto bmp = eng::BitmapLoader::loadFile(file);
  ASSERT_TRUE(bmp);
  size_t inked = 0;
  for (uint32_t px : bmp->pixels) inked += (px & 0xFFFFFF) != 0xFFFFFF;
  EXPECT_GT(inked, bmp->pixels.size() * inkedShare) << name << " is (nearly) blank";
}

eng::Group& freshScreen(LayerRun& run) {
  EXPECT_TRUE(run.rt->gotoScreen("lobby", nlohmann::json::object()));
  return *run.rt->currentView();
}

TEST(GalleryShots, HeadersTablesPagersAndPictures) {
  LayerRun run;
  App& app = *run.app;
  auto& s = freshScreen(run);
  at(s, std::make_unique<Header>(app, 1, "Заголовок"), 0, 0);
  at(s,
     std::make_unique<HeaderSplit>(app, 800, 90, "Итого к оплате", "1 500 ₽", "cityHeader", "cityHeader",
                                   "panelBg"),
     0, 110);
  at(s,
     std::make_unique<Table>(app, 720,
                             std::vector<Table::Row>{{"Аренда лесов на объекте у реки", "12 000 ₽"},
                                                     {"Доставка", "1 500 ₽"},
                                                     {"Монтаж и демонтаж", "900 ₽"}},
                             2, "tableText", "tableRecBg", 0.2, 12, 10),
     40, 220);
  auto& dots = at(s, std::make_unique<Dots>(app, 3), 400, 600);
  dots.setCount(5, 2);
  dots.makeSiders(1.3);
  at(s, std::make_unique<SideButtons>(app, 800, 90, 2, 5, nullptr), 0, 640);
  auto& sw = at(s, std::make_unique<Switch>(app, "scan", "cross", 100, 100, nullptr), 40, 760);
  sw.setActive(false, true);
  at(s, std::make_unique<Switch>(app, "scan", "cross", 100, 100, nullptr), 160, 760);
  at(s, makeImgButton(app, app.theme.getButton("arrowLeft")), 300, 760);
  at(s, std::make_unique<Img>(app, "data/img/splash.jpg", 160), 40, 900);
  at(s, std::make_unique<Img>(app, "data/img/splash.jpg", 160), 220, 900).blur();
  at(s, std::make_unique<Img>(app, "data/img/splash.jpg", 160), 400, 900).saturate(0);
  at(s, std::make_unique<Img>(app, "data/img/splash.jpg", 160), 580, 900).fade();
  run.run(400);
  shoot(run, "01-headers-tables-pagers");
}

TEST(GalleryShots, FormFields) {
  LayerRun run;
  App& app = *run.app;
  auto& s = freshScreen(run);
  at(s, std::make_unique<Header>(app, 2, "Анкета"), 0, 0);
  at(s, std::make_unique<FormField>(app, 720, nullptr, "userInput", "left", "Имя", true, 2), 40, 200);
  at(s, std::make_unique<FormField>(app, 720, nullptr, "phone", "left", "Телефон", true, 3), 40, 330);
  at(s, std::make_unique<FormField>(app, 720, nullptr, "email", "center", "Почта"), 40, 460);
  run.run(100);
  shoot(run, "02-form-fields", 0.01);
}

}  // namespace
}  // namespace app::layertest
