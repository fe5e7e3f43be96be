// What a hostile service costs the event loop: filling the company list with
// n entries (as the companies screen fills it), and the banner showing the
// longest text it will lay out (a refusal of 1.6 million letters, cut first).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/host/Runtime.h"
#include "run/App.h"
#include "run/Startup.h"
#include "view/screens/StartupParts.h"
#include "view/screens/terminal/Terminal.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/Button.h"
#include "view/ui/cont/ScrollBox.h"

namespace {

// A started terminal, offline, with its theme and banner.
struct Run {
  explicit Run(const char* box) {
    eng::Options o;
    o.headless = true;
    o.sandbox = std::filesystem::temp_directory_path() / box;
    std::filesystem::remove_all(o.sandbox);
    o.resources = LIVENTA_SOURCE_DIR;
    rt = std::make_unique<eng::Runtime>(o);
    rt->trace.setKeep(false);
    app::Settings s;
    s.workUrl = "http://127.0.0.1:9/";
    s.onlineTestHost = "127.0.0.1:9";
    s.onlineTestTimeoutMs = 200;
    app = std::make_unique<app::App>(*rt, s);
    app::registerTerminalScreens(rt->scenes, *app);
    app::startup(*app, app::startupParts());
    while (rt->scenes.currentId().empty()) rt->step(eng::Runtime::kFrameMs);
  }
  ~Run() {
    app.reset();
    rt.reset();
  }
  std::unique_ptr<eng::Runtime> rt;
  std::unique_ptr<app::App> app;
};

// Every pass lists names it has not laid out before, so no pass profits from
// the text layout cache of an earlier one (as a fresh reply would not).
void BM_FillCompanyList(benchmark::State& state) {
  Run run("liventa-bench-fill");
  app::App& a = *run.app;
  const int n = static_cast<int>(state.range(0));
  const double w = app::uikit::layoutOf(a).getContentW();
  long long pass = 0;
  for (auto _ : state) {
    auto box = std::make_unique<app::ScrollBox>(a, 720, 900);
    ++pass;
    for (int i = 1; i <= n; ++i) {
      auto btn = std::make_unique<app::Button>(a, "Компания " + std::to_string(pass) + "-" + std::to_string(i), w,
                                                std::nullopt, "buttonListSmall", [](const app::Value&) {}, app::Value(i));
      box->add(std::move(btn), "but" + std::to_string(i), true, i == 1 ? 20 : 5);
    }
    box->ok();
    benchmark::DoNotOptimize(box->lastY);
    state.PauseTiming();
    box.reset();
    state.ResumeTiming();
  }
  state.SetComplexityN(n);
}
BENCHMARK(BM_FillCompanyList)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond)->Complexity();

// A refusal of 1.6 million letters: the cut, then the layout of the 1 000
// letters shown (a new text each pass, so the layout is made afresh).
void BM_BannerLongestText(benchmark::State& state) {
  Run run("liventa-bench-banner");
  std::string message;
  for (int i = 0; i < 1'600'000; ++i) message += "щ";
  long long pass = 0;
  for (auto _ : state) {
    std::string text = std::to_string(++pass) + message;
    run.app->Inf->say(text, "critic");
    benchmark::DoNotOptimize(run.app->Inf);
  }
}
BENCHMARK(BM_BannerLongestText)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
