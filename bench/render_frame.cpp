// Frame render: a full 800 x 1200 frame with 50 texts and 50 rounded
// rectangles, as a busy list screen draws it. See docs/performance.md.
#include <benchmark/benchmark.h>

#include <string>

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

}  // namespace

BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderFrameFadedRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderFrameChangingTexts)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
