// Renders each overlay component over a fixture screen and writes the shots
// to <build>/shots/ui/ for a look; one check that a shot is not blank.
#include <gtest/gtest.h>

#include "tests/support/LayoutShot.h"

#include <filesystem>
#include <set>

#include "engine/display/Picture.h"
#include "tests/view/ui/layer/LayerRun.h"
#include "view/ui/cont/ScrollBox.h"
#include "view/ui/layer/Layer.h"
#include "view/ui/layer/LayerEdit.h"
#include "view/ui/layer/TwoOptionsBox.h"
#include "view/ui/layer/WebBox.h"
#include "view/ui/text/Text.h"

namespace app::layertest {
namespace {

// Makes the directory on demand; create_directories is content when it exists already, so each
// shot can call this again.
std::filesystem::path shotDir() {
  auto d = std::filesystem::path(LIVENTA_BINARY_DIR) / "shots" / "ui";
  std::filesystem::create_directories(d);
  return d;
}

// A screen to lie over: a header bar and a few rows of text.
void fixtureScreen(LayerRun& run) {
  // ASSERT_TRUE returns from this helper alone. The calling test goes on after a failure here,
  // without the header and the rows.
  ASSERT_TRUE(run.rt->gotoScreen("lobby", nlohmann::json::object()));
  auto& view = *run.rt->currentView();
  auto& header = view.insert(std::make_unique<eng::Rect>(800, 130));
  header.fill = eng::Paint::solid({0.36, 0.16, 0.53, 1});
  // The rows stand at y 200, 350 and so on to 950, below the 130 high header.
  for (int i = 0; i < 6; ++i) {
    auto& t = view.insert(std::make_unique<Text>(*run.app, Value("Тариф №" + std::to_string(i + 1) + " — скидка 10%"),
                                                 700, "default"));
    t.x = 50;
    t.y = 200 + i * 150;
  }
}

// Writes the current frame, checks its layout under the same name and returns the path. A failure
// is recorded without stopping, so the path may come back with no fresh picture behind it.
std::filesystem::path shoot(LayerRun& run, const std::string& name) {
  auto p = shotDir() / (name + ".png");
  auto r = run.rt->writeShot(p);
  // The error is read just on failure, since a successful result has none to give.
  EXPECT_TRUE(r) << (r ? "" : r.error());
  EXPECT_TRUE(testsup::layoutClean(*run.rt, name));
  return p;
}

TEST(Shots, EachOverlayComponent) {
  struct Case {
    const char* name;
    std::function<void(LayerRun&)> show;
  };
  const Case cases[] = {
      {"informer-neutral", [](LayerRun& r) { r.inf().say("Заказ принят"); }},
      {"informer-critic", [](LayerRun& r) { r.inf().say("Включите интернет", "critic"); }},
      {"informer-ok",
       [](LayerRun& r) { r.inf().say("NFC подключен. Поднесите карту гостя к задней крышке телефона", "ok"); }},
      {"veil-noConnect", [](LayerRun& r) { r.veils().noConnectScreen(); }},
      {"veil-welcome", [](LayerRun& r) { r.veils().welcomeScreen(nullptr); }},
      {"veil-thankYou", [](LayerRun& r) { r.veils().thankYouScreen([] {}); }},
      {"veil-alert", [](LayerRun& r) { r.veils().noConnectAlert(); }},
      {"two-options",
       [](LayerRun& r) {
         openLayer<TwoOptionsBox>(*r.app, std::vector<std::string>{"Выйти из аккаунта?", "Да", "Нет"}, nullptr);
       }},
      {"web-box",
       [](LayerRun& r) {
         // The page has to be registered with the local peer before the box opens and asks for it.
         r.peer.on("GET", "/cabinet", {200, "<html><title>Личный кабинет</title></html>", "text/html"});
         openLayer<WebBox>(*r.app, r.peer.url("/cabinet"));
         // These polls drive the page request, so that the box is shot with its page and not in
         // the middle of loading.
         for (int i = 0; i < 20; ++i) r.rt->http.poll(50);
       }},
      {"layer",
       [](LayerRun& r) {
         auto& l = openLayer<Layer>(*r.app);
         for (int i = 0; i < 4; ++i)
           l.scrollBox.add(std::make_unique<Text>(*r.app, Value("Пункт правил программы №" + std::to_string(i + 1)),
                                                  700, "default", HAlign::Center));
         // Comes after the last row has been added, so the layer is laid out with its whole
         // content.
         l.finalize();
       }},
      {"layer-edit",
       [](LayerRun& r) {
         auto& l = openLayer<LayerEdit>(*r.app);
         l.add(std::make_unique<Text>(*r.app, Value("Карточка товара"), 600, "alertText", HAlign::Center, "white"));
         l.add(std::make_unique<Text>(*r.app, Value("Цена: 250 ₽"), 600, "alertText", HAlign::Center, "white"));
       }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new run for each case keeps one overlay from showing up in the next shot.
    LayerRun run;
    fixtureScreen(run);
    // The connection veil goes away once the network is there, so the network is cut before
    // anything is shown. It is cut after the fixture screen has been opened.
    run.line("net off");
    c.show(run);
    // A second lets the opening fades finish; an earlier shot would catch a component half
    // transparent.
    run.run(1000);
    shoot(run, c.name);
  }
}

TEST(Shots, BannerShotIsNotBlank) {
  LayerRun run;
  fixtureScreen(run);
  run.inf().say("Включите интернет", "critic");
  run.run(1000);
  // The picture is read back from the file, so the check covers the written PNG and not just the
  // frame in memory.
  auto bmp = eng::BitmapLoader::loadFile(shoot(run, "banner-check"));
  ASSERT_NE(bmp, nullptr);
  // A set keeps each packed pixel value once: a blank shot would give a single entry, while text
  // with smoothed edges gives many.
  std::set<uint32_t> colours(bmp->pixels.begin(), bmp->pixels.end());
  EXPECT_GT(colours.size(), 20u);
  // The failure colour is drawn near the top of the screen, in the middle.
  const auto want = run.app->theme.getColor("informerBgCritic");
  int hits = 0;
  for (int y = 0; y < bmp->height / 6; ++y) {
    uint32_t p = bmp->pixels[y * bmp->width + bmp->width / 10];
    // The pixel holds red in bits 16 to 23, green in 8 to 15 and blue in the lowest eight, while
    // the theme gives channels from 0 to 1. A theme value of 0.5 becomes 127.5 and matches 125 to
    // 130, which absorbs rounding.
    int r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
    if (std::abs(r - want[0] * 255) < 3 && std::abs(g - want[1] * 255) < 3 && std::abs(b - want[2] * 255) < 3) ++hits;
  }
  // More than ten matching rows are asked for, so a stray pixel of that colour does not pass.
  EXPECT_GT(hits, 10);
}

}  // namespace
}  // namespace app::layertest
