// Frame render: a full 800 x 1200 frame with 50 texts and 50 rounded
// rectangles, as a busy list screen draws it, and frames that redraw only a
// spinner or a sliding banner over it. See docs/performance.md.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/display/Picture.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/display/TextObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"

namespace {

using namespace eng;

// Ten rows of five cards: a rounded, stroked, gradient card with a text on it.
void buildScene(Stage& stage, bool fadedRows) {
  Group& scene = stage.sceneLayer();
  for (int row = 0; row < 10; ++row) {
    Group& g = scene.make<Group>();
    g.y = row * 120;
    if (fadedRows && row % 2) g.alpha = 0.6;
    for (int col = 0; col < 5; ++col) {
      auto& card = g.make<Rect>(150, 110, 18);
      card.x = 5 + col * 160;
      card.fill = Paint::gradient({0.95, 0.6, 0.2, 1}, {0.85, 0.3, 0.1, 1}, GradientDir::Down);
      card.stroke = Paint::solid({0.4, 0.2, 0, 1});
      card.strokeWidth = 2;
      TextStyle st;
      st.text = "Тариф " + std::to_string(row * 5 + col + 1) + "\n150 ₽";
      st.size = 28;
      st.wrapWidth = 130;
      st.align = TextAlign::Center;
      auto& t = g.make<TextObject>(st);
      t.x = card.x + 10;
      t.y = 20;
      t.fill = Paint::solid({0.1, 0.1, 0.1, 1});
    }
  }
}

void renderFrame(benchmark::State& state, bool faded) {
  RenderSystem rs;
  Stage stage(800, 1200);
  buildScene(stage, faded);
  Renderer r(800, 1200);
  r.render(stage);  // fonts and layouts warm, as after the first frame
  for (auto _ : state) {
    r.render(stage);
    benchmark::DoNotOptimize(r.pixels());
  }
}

void BM_RenderFrame(benchmark::State& state) { renderFrame(state, false); }
// The same with every second row fading (a transition or a disabled list).
void BM_RenderFrameFadedRows(benchmark::State& state) { renderFrame(state, true); }

// A text whose content changes every frame: layout is rebuilt each time.
void BM_RenderFrameChangingTexts(benchmark::State& state) {
  RenderSystem rs;
  Stage stage(800, 1200);
  buildScene(stage, false);
  Renderer r(800, 1200);
  int n = 0;
  for (auto _ : state) {
    Group& first = *static_cast<Group*>(stage.sceneLayer().childAt(0));
    for (int i = 0; i < first.numChildren(); ++i)
      if (auto* t = dynamic_cast<TextObject*>(first.childAt(i))) t->setText("Сумма " + std::to_string(++n) + " ₽");
    r.render(stage);
    benchmark::DoNotOptimize(r.pixels());
  }
}

// Frames that draw only what changed, on the same scene: a 60 x 60 spinner
// turning over the cards, and a notice banner sliding in from the top.
void BM_RenderFrameSpinner(benchmark::State& state) {
  RenderSystem rs;
  Stage stage(800, 1200);
  buildScene(stage, false);
  Group& veil = stage.overlayLayer().make<Group>();
  auto& spinner = veil.make<Rect>(60, 60, 12);
  spinner.anchorX = spinner.anchorY = 0.5;
  spinner.x = 400;
  spinner.y = 600;
  spinner.fill = Paint::gradient({0.3, 0.1, 0.5, 1}, {0.6, 0.4, 0.9, 1}, GradientDir::Down);
  spinner.stroke = Paint::solid({1, 1, 1, 1});
  spinner.strokeWidth = 3;
  Renderer r(800, 1200);
  r.renderChanges(stage);
  for (auto _ : state) {
    spinner.rotation += 30;
    benchmark::DoNotOptimize(r.renderChanges(stage).size());
  }
}

void BM_RenderFrameBanner(benchmark::State& state) {
  RenderSystem rs;
  Stage stage(800, 1200);
  buildScene(stage, false);
  Group& banner = stage.overlayLayer().make<Group>();
  auto& bg = banner.make<Rect>(800, 120, 0);
  bg.fill = Paint::solid({0.8, 0.1, 0.1, 0.95});
  TextStyle st;
  st.text = "Неверный пароль";
  st.size = 32;
  st.wrapWidth = 760;
  st.align = TextAlign::Center;
  auto& t = banner.make<TextObject>(st);
  t.x = 20;
  t.y = 40;
  t.fill = Paint::solid({1, 1, 1, 1});
  Renderer r(800, 1200);
  r.renderChanges(stage);
  int step = 0;
  for (auto _ : state) {
    // Sliding down from above the screen into place, over and over.
    banner.y = -120 + 12 * (step++ % 11);
    benchmark::DoNotOptimize(r.renderChanges(stage).size());
  }
}

// The login screen's wait: a photo under the whole screen, a translucent veil
// over it and a spinner turning on the veil. Beside it the whole frame of the
// same screen, for the share.
void waitScreen(Stage& stage, Rect*& spinner) {
  auto bmp = std::make_shared<Bitmap>();
  bmp->width = 1080;
  bmp->height = 1620;
  bmp->pixels.resize(size_t(bmp->width) * bmp->height);
  for (int y = 0; y < bmp->height; ++y)
    for (int x = 0; x < bmp->width; ++x)
      bmp->pixels[size_t(y) * bmp->width + x] = 0xff000000u | ((x * 7) & 255) << 16 | ((y * 3) & 255) << 8 | ((x + y) & 255);
  auto& photo = stage.sceneLayer().make<Picture>(bmp);
  photo.setWidth(800);
  photo.setHeight(1200);
  auto& veil = stage.overlayLayer().make<Rect>(800, 1200, 0);
  veil.fill = Paint::solid({0, 0, 0, 0.5});
  spinner = &stage.overlayLayer().make<Rect>(60, 60, 12);
  spinner->anchorX = spinner->anchorY = 0.5;
  spinner->x = 400;
  spinner->y = 600;
  spinner->fill = Paint::solid({1, 1, 1, 0.9});
}

void BM_RenderWaitScreen(benchmark::State& state) {
  RenderSystem rs;
  Stage stage(800, 1200);
  Rect* spinner = nullptr;
  waitScreen(stage, spinner);
  Renderer r(800, 1200);
  r.render(stage);
  for (auto _ : state) {
    r.render(stage);
    benchmark::DoNotOptimize(r.pixels());
  }
}

void BM_RenderWaitScreenSpinner(benchmark::State& state) {
  RenderSystem rs;
  Stage stage(800, 1200);
  Rect* spinner = nullptr;
  waitScreen(stage, spinner);
  Renderer r(800, 1200);
  r.renderChanges(stage);
  for (auto _ : state) {
    spinner->rotation += 30;
    benchmark::DoNotOptimize(r.renderChanges(stage).size());
  }
}

// Nothing changed: the damage pass alone, drawing nothing.
void BM_RenderFrameIdle(benchmark::State& state) {
  RenderSystem rs;
  Stage stage(800, 1200);
  buildScene(stage, false);
  Renderer r(800, 1200);
  r.renderChanges(stage);
  for (auto _ : state) benchmark::DoNotOptimize(r.renderChanges(stage).size());
}

}  // namespace

BENCHMARK(BM_RenderFrameSpinner)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderFrameBanner)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderFrameIdle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderFrameFadedRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderFrameChangingTexts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderWaitScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderWaitScreenSpinner)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
