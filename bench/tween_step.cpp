// One frame step of the tween engine with 200 tweens running at once (a busy
// screen: endless effects, fades and a scrolling list). Goal: under 0.5 ms.
#include <benchmark/benchmark.h>

#include "engine/anim/Clock.h"
#include "engine/anim/Tweens.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"

namespace {

void BM_TweenStep(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  eng::ManualClock clock;
  eng::Tweens tweens(clock);
  eng::Group root;
  std::vector<eng::TweenHandle> handles;
  const char* curves[] = {"linear",    "outQuad",   "inOutCubic", "outExpo",
                          "outBounce", "inOutBack", "outElastic"};
  for (int i = 0; i < n; ++i) {
    auto& r = root.make<eng::Rect>(100, 40);
    eng::TweenSpec s;
    s.set(eng::Prop::X, 300 + i).set(eng::Prop::Alpha, 0.3);
    if (i % 3 == 0) s.set(eng::Prop::XScale, 1.05).set(eng::Prop::YScale, 1.05);
    s.time = 500 + 10 * (i % 50);
    s.iterations = -1;  // they all keep running through the measurement
    s.easing = eng::easingByName(curves[i % 7]);
    handles.push_back(tweens.to(r, std::move(s)));
  }
  for (auto _ : state) {
    clock.advance(1000.0 / 30);
    tweens.update();
  }
  state.counters["tweens"] = static_cast<double>(tweens.running());
}
BENCHMARK(BM_TweenStep)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
